/*
 * Tests ExitTimer on a ManualClock, so that every second of a countdown can be stepped through
 * exactly. The Fixture spies on four signals: expiry, caption changes, stop-after-song requests
 * and volume. Timings follow from a start at 0: the first tick at 1 s shows the full minutes, and
 * the timer expires at minutes × 60 + 1 s. The tests cover captions, the exact expiry tick,
 * clamping the minutes, cancelling, restarting, waiting for the playing song to end and fading the
 * volume out.
 */
#include "support/ManualClock.h"
#include "tray/ExitTimer.h"
#include "tray/TrayTexts.h"

#include <QSignalSpy>
#include <QTest>

using namespace kaede;
using kaede::test::ManualClock;
using Action = ExitTimer::Action;

// Needed for the Action data column and for reading the action back from the expired spy.
Q_DECLARE_METATYPE(kaede::ExitTimer::Action)

namespace {

// A timer on a clock moved by hand, with what it reported.
struct Fixture {
    ManualClock clock;
    // The clock precedes the timer, and the timer precedes the spies that attach to it.
    ExitTimer timer{clock};
    QSignalSpy expired{&timer, &ExitTimer::expired};
    QSignalSpy captions{&timer, &ExitTimer::captionChanged};
    QSignalSpy waits{&timer, &ExitTimer::stopAfterSongRequested};
    QSignalSpy volumes{&timer, &ExitTimer::volumeChanged};

    QString lastCaption() const
    {
        return captions.isEmpty() ? QString() : captions.last().at(0).toString();
    }
    int lastVolume() const
    {
        // No volume change yet counts as full volume.
        return volumes.isEmpty() ? ExitTimer::kFullVolume : volumes.last().at(0).toInt();
    }
};

} // namespace

class TestExitTimer : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void countdownCaptions_data();
    void countdownCaptions();
    void expiresInTheTickThatShowsZeroSeconds_data();
    void expiresInTheTickThatShowsZeroSeconds();
    void minutesAreHeldToTheirRange();
    void cancelRestoresTheCaptionAndNothingHappensLater();
    void settingAgainCountsAfresh();
    void waitsForTheSongThatPlays();
    void doesNotWaitWhenNoSongPlays();
    void cancelDuringTheWaitLetsThePlayerGoOn();
    void fadesOutOverTheLastHalfMinute();
    void cancelDuringTheFadeGivesTheVolumeBack();
};

void TestExitTimer::countdownCaptions_data()
{
    QTest::addColumn<int>("minutes");
    QTest::addColumn<Action>("action");
    QTest::addColumn<int>("seconds"); // after the start
    QTest::addColumn<QString>("caption");

    const QString endMinutes = trayTexts::minutesToEnd();
    const QString endSeconds = trayTexts::secondsToEnd();
    const QString offMinutes = trayTexts::minutesToPowerOff();
    const QString offSeconds = trayTexts::secondsToPowerOff();
    QTest::newRow("before the first tick")
        << 1 << Action::EndProgram << 0 << trayTexts::timerLabelCaption();
    // Remaining time is minutes × 60 - (t - 1) s, shown as whole minutes rounded down, or as
    // seconds below one minute: at 1 s, 60 s are left and show "1" minutes; at 2 s, 59 s are left
    // and show as seconds.
    QTest::newRow("1 min, first tick") << 1 << Action::EndProgram << 1 << "1" + endMinutes;
    QTest::newRow("1 min, second tick") << 1 << Action::EndProgram << 2 << "59" + endSeconds;
    QTest::newRow("1 min, last tick") << 1 << Action::EndProgram << 61 << "0" + endSeconds;
    QTest::newRow("20 min, first tick") << 20 << Action::EndProgram << 1 << "20" + endMinutes;
    QTest::newRow("20 min, second tick") << 20 << Action::EndProgram << 2 << "19" + endMinutes;
    // At 60 s, 19:01 is left and at 61 s 19:00 is left; both show "19", as does 19:59 at 2 s.
    QTest::newRow("20 min, 19:01 left") << 20 << Action::EndProgram << 60 << "19" + endMinutes;
    QTest::newRow("20 min, 19:00 left") << 20 << Action::EndProgram << 61 << "19" + endMinutes;
    QTest::newRow("power off, first tick") << 1 << Action::PowerOff << 1 << "1" + offMinutes;
    QTest::newRow("power off, second tick") << 1 << Action::PowerOff << 2 << "59" + offSeconds;
    QTest::newRow("power off, last tick") << 1 << Action::PowerOff << 61 << "0" + offSeconds;
    QTest::newRow("360 min, first tick") << 360 << Action::PowerOff << 1 << "360" + offMinutes;
}

void TestExitTimer::countdownCaptions()
{
    QFETCH(int, minutes);
    QFETCH(Action, action);
    QFETCH(int, seconds);
    QFETCH(QString, caption);

    Fixture f;
    f.timer.start(minutes, action);
    f.clock.advance(seconds * 1000);
    QCOMPARE(f.timer.caption(), caption);
}

void TestExitTimer::expiresInTheTickThatShowsZeroSeconds_data()
{
    QTest::addColumn<int>("minutes");
    QTest::addColumn<Action>("action");
    QTest::newRow("1 min, end") << 1 << Action::EndProgram;
    QTest::newRow("20 min, power off") << 20 << Action::PowerOff;
    QTest::newRow("360 min, end") << 360 << Action::EndProgram;
}

void TestExitTimer::expiresInTheTickThatShowsZeroSeconds()
{
    QFETCH(int, minutes);
    QFETCH(Action, action);

    Fixture f;
    f.timer.start(minutes, action);
    // For 1 minute, due is 61000 ms; at 60999 nothing has fired, and the last millisecond brings
    // exactly one expiry carrying the action.
    const qint64 due = (qint64(minutes) * 60 + 1) * 1000;
    f.clock.advance(due - 1);
    QCOMPARE(f.expired.count(), 0);
    QVERIFY(f.timer.isCounting());
    f.clock.advance(1);
    QCOMPARE(f.expired.count(), 1);
    QCOMPARE(f.expired.at(0).at(0).value<Action>(), action);
    QVERIFY(!f.timer.isCounting());
    // The caption keeps its last word; nothing more happens.
    QCOMPARE(f.timer.caption(), ExitTimer::countdownCaption(0, action));
    // An hour more brings no second expiry.
    f.clock.advance(3600 * 1000);
    QCOMPARE(f.expired.count(), 1);
}

void TestExitTimer::minutesAreHeldToTheirRange()
{
    Fixture f;
    f.timer.start(0, Action::EndProgram);
    // 0 minutes is raised to 1, giving 60 s, and 100000 is lowered to 360, giving 21600 s; right
    // after start the count is the whole minutes × 60.
    QCOMPARE(f.timer.remainingSeconds(), 60);
    f.timer.start(100000, Action::EndProgram);
    QCOMPARE(f.timer.remainingSeconds(), 360 * 60);
}

void TestExitTimer::cancelRestoresTheCaptionAndNothingHappensLater()
{
    Fixture f;
    f.timer.start(1, Action::PowerOff);
    f.clock.advance(30 * 1000);
    QVERIFY(f.timer.caption() != trayTexts::timerLabelCaption());
    f.timer.cancel();
    QCOMPARE(f.timer.caption(), trayTexts::timerLabelCaption());
    QCOMPARE(f.timer.remainingSeconds(), ExitTimer::kIdle);
    f.clock.advance(3600 * 1000);
    QCOMPARE(f.expired.count(), 0);
    QCOMPARE(f.timer.caption(), trayTexts::timerLabelCaption());
}

void TestExitTimer::settingAgainCountsAfresh()
{
    Fixture f;
    f.timer.start(1, Action::EndProgram);
    f.clock.advance(50 * 1000);
    // Restarting at 50 s with 2 minutes puts the end at 50 + 121 = 171 s, so nothing fires at 111
    // s and only PowerOff fires at 171 s.
    f.timer.start(2, Action::PowerOff);
    f.clock.advance(61 * 1000);
    QCOMPARE(f.expired.count(), 0);
    f.clock.advance(60 * 1000);
    QCOMPARE(f.expired.count(), 1);
    QCOMPARE(f.expired.at(0).at(0).value<Action>(), Action::PowerOff);
}

void TestExitTimer::waitsForTheSongThatPlays()
{
    Fixture f;
    f.timer.setSongPlaying(true);
    f.timer.start(1, Action::EndProgram, {.finishSong = true});
    // With a song playing and finishSong set, the end at 61 s asks once to stop after the song and
    // shows the wait caption instead of expiring.
    f.clock.advance(61 * 1000);
    QCOMPARE(f.expired.count(), 0);
    QVERIFY(f.timer.isWaitingForSong());
    QCOMPARE(f.waits.count(), 1);
    QCOMPARE(f.waits.at(0).at(0).toBool(), true);
    QCOMPARE(f.timer.caption(), trayTexts::endAfterSong());
    // However long the song lasts.
    f.clock.advance(20 * 60 * 1000);
    QCOMPARE(f.expired.count(), 0);
    // The expiry comes during this call, as soon as the song stops.
    f.timer.setSongPlaying(false);
    QCOMPARE(f.expired.count(), 1);
    QVERIFY(!f.timer.isWaitingForSong());
}

void TestExitTimer::doesNotWaitWhenNoSongPlays()
{
    Fixture f;
    f.timer.setSongPlaying(false);
    f.timer.start(1, Action::PowerOff, {.finishSong = true});
    f.clock.advance(61 * 1000);
    QCOMPARE(f.expired.count(), 1);
    // No song is playing, so it expires on time without asking to stop after the song.
    QCOMPARE(f.waits.count(), 0);
}

void TestExitTimer::cancelDuringTheWaitLetsThePlayerGoOn()
{
    Fixture f;
    f.timer.setSongPlaying(true);
    f.timer.start(1, Action::PowerOff, {.finishSong = true});
    f.clock.advance(61 * 1000);
    QCOMPARE(f.timer.caption(), trayTexts::powerOffAfterSong());
    f.timer.cancel();
    // Cancelling sends a second request, with false, so the player goes on; the song ending later
    // expires nothing.
    QCOMPARE(f.waits.count(), 2);
    QCOMPARE(f.waits.last().at(0).toBool(), false);
    f.timer.setSongPlaying(false);
    QCOMPARE(f.expired.count(), 0);
    QCOMPARE(f.timer.caption(), trayTexts::timerLabelCaption());
}

void TestExitTimer::fadesOutOverTheLastHalfMinute()
{
    Fixture f;
    f.timer.start(1, Action::EndProgram, {.fadeOut = true});
    // Full until 30 s before the end (which comes at 61 s).
    f.clock.advance(30 * 1000);
    QCOMPARE(f.volumes.count(), 0);
    // At 31 s the fade starts at full volume, and at 46 s, halfway through it, the volume is about
    // 500.
    f.clock.advance(1000); // 30 s left
    QCOMPARE(f.lastVolume(), ExitTimer::kFullVolume);
    f.clock.advance(15 * 1000);
    QVERIFY2(qAbs(f.lastVolume() - 500) <= 10, qPrintable(QString::number(f.lastVolume())));
    int previous = ExitTimer::kFullVolume;
    // Each change is strictly below the one before it.
    for (const QList<QVariant> &change : std::as_const(f.volumes)) {
        QVERIFY(change.at(0).toInt() < previous);
        previous = change.at(0).toInt();
    }
    QSignalSpy endVolume(&f.timer, &ExitTimer::volumeChanged);
    // Clearing at expiry keeps in endVolume only the changes after the expired signal: exactly
    // one, back to full, and the change before it is 0.
    connect(&f.timer, &ExitTimer::expired, &f.timer, [&] { endVolume.clear(); });
    f.clock.advance(15 * 1000);
    QCOMPARE(f.expired.count(), 1);
    // Silent when the time is up, then full again for whatever runs on.
    QVERIFY(f.volumes.count() >= 2);
    QCOMPARE(f.volumes.at(f.volumes.count() - 2).at(0).toInt(), 0);
    QCOMPARE(endVolume.count(), 1);
    QCOMPARE(f.lastVolume(), ExitTimer::kFullVolume);
}

void TestExitTimer::cancelDuringTheFadeGivesTheVolumeBack()
{
    Fixture f;
    f.timer.start(1, Action::EndProgram, {.fadeOut = true});
    f.clock.advance(50 * 1000);
    QVERIFY(f.lastVolume() < ExitTimer::kFullVolume);
    f.timer.cancel();
    // Cancelling mid-fade gives back full volume at once, and the next minute brings no further
    // change.
    QCOMPARE(f.lastVolume(), ExitTimer::kFullVolume);
    const qsizetype changes = f.volumes.count();
    f.clock.advance(60 * 1000);
    QCOMPARE(f.volumes.count(), changes);
}

QTEST_GUILESS_MAIN(TestExitTimer)
#include "tst_exittimer.moc"
