#include "desktop/SleepInhibitor.h"

#include <QTest>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <functional>

using namespace kaede;

namespace {

// Hands out the write end of a pipe as the lock and keeps the read end, as the login manager
// does: the lock is let go when no write end is open anywhere, and the read end then hangs up.
class PipeLockSource final : public SleepLockSource {
public:
    ~PipeLockSource() override
    {
        for (int fd : readEnds)
            ::close(fd);
    }
    void take(std::function<void(QDBusUnixFileDescriptor lock)> answered) override
    {
        ++asked;
        pending.append(std::move(answered));
    }
    // The oldest question is answered: with a lock, or with a refusal.
    void answer(bool grant = true)
    {
        auto answered = pending.takeFirst();
        if (!grant) {
            answered(QDBusUnixFileDescriptor());
            return;
        }
        int ends[2];
        QVERIFY(::pipe2(ends, O_CLOEXEC) == 0);
        readEnds.append(ends[0]);
        answered(QDBusUnixFileDescriptor(ends[1])); // takes a copy of the write end
        ::close(ends[1]);
    }
    // Whether the lock handed out as `n`th is still held by someone.
    bool held(int n) const
    {
        pollfd end{readEnds.at(n), POLLIN, 0};
        return ::poll(&end, 1, 0) == 0;
    }

    int asked = 0;
    QList<std::function<void(QDBusUnixFileDescriptor)>> pending;
    QList<int> readEnds;
};

} // namespace

class TestSleepInhibitor : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void heldWhilePlayingOnly();
    void lockGrantedAfterTheStopIsLetGo();
    void oneQuestionAtATimeAndARefusalIsAskedAgain();
    void answerAfterTheInhibitorHasGone();
};

void TestSleepInhibitor::heldWhilePlayingOnly()
{
    PipeLockSource source;
    SleepInhibitor inhibitor(source);
    inhibitor.setPlaying(false);
    QCOMPARE(source.asked, 0);

    inhibitor.setPlaying(true);
    QCOMPARE(source.asked, 1);
    source.answer();
    QVERIFY(inhibitor.isHeld());
    QVERIFY(source.held(0));
    inhibitor.setPlaying(true); // the next song: the same lock
    QCOMPARE(source.asked, 1);

    inhibitor.setPlaying(false); // paused or stopped
    QVERIFY(!inhibitor.isHeld());
    QVERIFY(!source.held(0));

    inhibitor.setPlaying(true);
    QCOMPARE(source.asked, 2);
    source.answer();
    QVERIFY(source.held(1));
}

void TestSleepInhibitor::lockGrantedAfterTheStopIsLetGo()
{
    PipeLockSource source;
    SleepInhibitor inhibitor(source);
    inhibitor.setPlaying(true);
    inhibitor.setPlaying(false);
    source.answer();
    QVERIFY(!inhibitor.isHeld());
    QVERIFY(!source.held(0));
}

void TestSleepInhibitor::oneQuestionAtATimeAndARefusalIsAskedAgain()
{
    PipeLockSource source;
    SleepInhibitor inhibitor(source);
    inhibitor.setPlaying(true);
    inhibitor.setPlaying(false);
    inhibitor.setPlaying(true); // the answer to the first question serves
    QCOMPARE(source.asked, 1);
    source.answer(false);
    QVERIFY(!inhibitor.isHeld());

    inhibitor.setPlaying(false);
    inhibitor.setPlaying(true);
    QCOMPARE(source.asked, 2);
    source.answer();
    QVERIFY(inhibitor.isHeld());
}

void TestSleepInhibitor::answerAfterTheInhibitorHasGone()
{
    PipeLockSource source;
    {
        SleepInhibitor inhibitor(source);
        inhibitor.setPlaying(true);
    }
    source.answer();
    QVERIFY(!source.held(0));
}

QTEST_GUILESS_MAIN(TestSleepInhibitor)
#include "tst_sleepinhibitor.moc"
