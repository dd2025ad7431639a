/*
 * Tests how the player records and restores where playback stood across program runs. Each test
 * builds a Run, made of a settings folder, a LastRunFile, fake services, a fake media device and a
 * Player, over the same temporary folder that init seeds with a four-song list, so one Run's saved
 * state can feed the next. decideAtExit weighs the resume boxes and a ResumeAsker, stops playback
 * and writes a flag, the current row and the position into the last-run values. resumeLines reads
 * these back, and resumeAtStartUp in a later Run replays them.
 */
#include "player/FakeMediaDevice.h"
#include "player/PlaybackController.h"
#include "player/Player.h"
#include "player/PlayerTexts.h"
#include "player/ResumeAsker.h"
#include "player/SongList.h"
#include "settings/SettingsFolder.h"
#include "support/FakeServices.h"

#include <QTemporaryDir>
#include <QTest>

using namespace kaede;
namespace texts = kaede::playerTexts;

namespace {

// Returns a preset answer and counts its calls, so tests can check whether the player asked at all
// and what it did with each answer.
class QueuedAsker final : public ResumeAsker {
public:
    ResumeAnswer askResumeAtExit() override
    {
        ++asked;
        return answer;
    }
    ResumeAnswer answer = ResumeAnswer::Yes;
    int asked = 0;
};

QString song(int row)
{
    // The same helper names the songs in the list, the fake device's lengths and the expected
    // commands, so all three match exactly.
    return QString("/m/%1.mp3").arg(row);
}

// One run of the program: its settings folder survives into the next run.
struct Run {
    // Members are built in declaration order, so settings, lastRun and services exist before
    // Player takes references to them. The Player owns the fake device through the unique_ptr, and
    // device keeps a raw pointer so tests can inspect it.
    Run(const QString &folder, const LineFile &lastRunLines)
        : settings(folder, folder),
          lastRun(settings.filePath("registration-page.htm"), folder, 148),
          device(new test::FakeMediaDevice), player(settings, lastRun.values(), services.services,
                                                    std::unique_ptr<MediaDevice>(device))
    {
        // A default LineFile leaves the defaults in place. A LineFile saved by an earlier Run is
        // applied, so this Run starts where that one stopped.
        if (!lastRunLines.isNew())
            lastRun.apply(lastRunLines);
        // Lengths are given for rows 0 to 4, which covers the four songs that init saves.
        for (int i = 0; i < 5; ++i)
            device->lengthsMs[song(i)] = 200000;
        // Reads the list that init saved into the shared folder.
        player.loadSongList();
    }
    void setResumeBoxes(bool always, bool ask, bool never)
    {
        lastRun.values().resumeAtStart = always;
        lastRun.values().askResumeAtExit = ask;
        lastRun.values().neverResume = never;
    }
    // Song `row` plays and the poll has seen it at `ms`.
    void playAt(int row, qint64 ms)
    {
        // The order matters: choose the row, start playback, move the fake device's position, then
        // poll so the controller takes in that position.
        player.songList().setCurrentIndex(row);
        player.controller().play();
        device->setPositionMs(song(row), ms);
        player.controller().poll();
    }
    QStringList resumeLines() const
    {
        // Per the tests' expectations, cells 13 to 15 hold the resume flag, the row and the
        // position in seconds.
        const LineFile file = lastRun.toFile();
        return {file.cell(13), file.cell(14), file.cell(15)};
    }

    SettingsFolder settings;
    LastRunFile lastRun;
    test::FakeServices services;
    test::FakeMediaDevice *device;
    Player player;
};

} // namespace

class TestResume : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        // init runs before every test function and data row, rewriting the same four-song list
        // into the folder, so each test starts from it.
        QVERIFY(m_dir.isValid());
        Run first(m_dir.path(), {});
        first.player.songList().setPaths({song(0), song(1), song(2), song(3)});
        first.player.songList().save();
    }

    void exitDecision_data()
    {
        QTest::addColumn<bool>("always");
        QTest::addColumn<bool>("ask");
        QTest::addColumn<bool>("never");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("cancelled");
        QTest::addColumn<int>("asked");
        QTest::addColumn<QStringList>("lines");
        // After playAt(2, 1500), a kept state is the flag set, row "2" and 1500 ms written as
        // "1.5" seconds. A dropped state clears all three.
        const QStringList kept{SettingsText::fromFlag(true), "2", "1.5"};
        const QStringList dropped{SettingsText::fromFlag(false), "0", "0"};
        // When "always" or "never" is set, the asker is never called, so its answer has no effect:
        // "always" keeps despite No, and "never" drops despite Yes.
        QTest::newRow("always") << true << false << false << int(ResumeAnswer::No) << false << 0
                                << kept;
        QTest::newRow("never") << false << false << true << int(ResumeAnswer::Yes) << false << 0
                               << dropped;
        QTest::newRow("ask: Yes") << false << true << false << int(ResumeAnswer::Yes) << false << 1
                                  << kept;
        QTest::newRow("ask: No") << false << true << false << int(ResumeAnswer::No) << false << 1
                                 << dropped;
        // Cancel leaves the lines unchecked. Only the decision and the stopped state are tested.
        QTest::newRow("ask: cancel")
            << false << true << false << int(ResumeAnswer::Cancel) << true << 1 << QStringList{};
    }
    void exitDecision()
    {
        QFETCH(bool, always);
        QFETCH(bool, ask);
        QFETCH(bool, never);
        QFETCH(int, answer);
        QFETCH(bool, cancelled);
        QFETCH(int, asked);
        QFETCH(QStringList, lines);
        Run run(m_dir.path(), {});
        run.setResumeBoxes(always, ask, never);
        run.playAt(2, 1500);
        QueuedAsker asker;
        asker.answer = ResumeAnswer(answer);
        const ExitDecision decision = run.player.decideAtExit(asker);
        QCOMPARE(asker.asked, asked);
        QCOMPARE(decision == ExitDecision::Cancelled, cancelled);
        // Either way playback has stopped: cancel keeps the program running in silence.
        QCOMPARE(run.player.controller().state(), PlayerState::Stopped);
        if (!cancelled)
            QCOMPARE(run.resumeLines(), lines);
    }

    void theNextStartPlaysTheSongFromWhereItWas()
    {
        LineFile saved;
        {
            Run run(m_dir.path(), {});
            run.setResumeBoxes(true, false, false);
            run.playAt(2, 1500);
            QueuedAsker asker;
            run.player.decideAtExit(asker);
            saved = run.lastRun.toFile();
        }
        Run next(m_dir.path(), saved);
        next.player.resumeAtStartUp();
        PlaybackController &player = next.player.controller();
        QCOMPARE(player.state(), PlayerState::Playing);
        QVERIFY(player.isPolling());
        QCOMPARE(next.player.songList().currentIndex(), 2);
        QCOMPARE(next.device->started, QStringList{song(2)});
        // Resuming sends a seek to the saved 1500 ms, built from the same keyword and suffix texts
        // the player uses.
        QVERIFY(next.device->commands.contains(texts::seekKeyword() + " \"" + song(2) + "\"" +
                                               texts::seekToSuffix() + "1500"));
        QCOMPARE(next.player.songList().selectedRows(), QList<int>{2});
        // Only after a poll does the controller report the position, in seconds: 1500 ms gives
        // 1.5.
        player.poll();
        QCOMPARE(player.position(), 1.5);
    }

    void aStartAfterNoPlaysNothing()
    {
        LineFile saved;
        {
            Run run(m_dir.path(), {});
            run.setResumeBoxes(false, true, false);
            run.playAt(2, 1500);
            QueuedAsker asker;
            asker.answer = ResumeAnswer::No;
            run.player.decideAtExit(asker);
            saved = run.lastRun.toFile();
        }
        Run next(m_dir.path(), saved);
        next.player.resumeAtStartUp();
        QCOMPARE(next.player.controller().state(), PlayerState::Stopped);
        // An answer of No leaves nothing to resume, so not a single command reaches the device.
        QVERIFY(next.device->commands.isEmpty());
    }

    void aSavedIndexPastTheEndPlaysNothing()
    {
        Run run(m_dir.path(), {});
        // Row 9 lies past the end of the four-song list. The list is loaded again so the player
        // starts from these hand-set values.
        run.lastRun.values().resumeFlag = true;
        run.lastRun.values().currentIndex = 9;
        run.lastRun.values().position = 3;
        run.player.loadSongList();
        run.player.resumeAtStartUp();
        QCOMPARE(run.player.controller().state(), PlayerState::Stopped);
        QVERIFY(run.device->started.isEmpty());
        QVERIFY(run.player.songList().currentPath().isEmpty());
    }

    void stoppingByHandKeepsThePosition()
    {
        Run run(m_dir.path(), {});
        run.setResumeBoxes(true, false, false);
        run.playAt(1, 30000);
        // Stopping by hand before exit still leaves row 1 and 30000 ms, written as "30", to be
        // saved.
        run.player.controller().stopButton();
        QueuedAsker asker;
        run.player.decideAtExit(asker);
        QCOMPARE(run.resumeLines(), (QStringList{SettingsText::fromFlag(true), "1", "30"}));
    }

    void exitWithoutAsking_data()
    {
        QTest::addColumn<bool>("always");
        QTest::addColumn<bool>("ask");
        QTest::addColumn<bool>("never");
        QTest::addColumn<bool>("flag");
        QTest::newRow("always") << true << false << false << true;
        QTest::newRow("ask counts as yes") << false << true << false << true;
        QTest::newRow("never") << false << false << true << false;
        // With both "always" and "never" ticked, no resume is recorded. "ask" alone counts as yes,
        // because no asker is consulted here.
        QTest::newRow("the last ticked box wins") << true << false << true << false;
    }
    void exitWithoutAsking()
    {
        QFETCH(bool, always);
        QFETCH(bool, ask);
        QFETCH(bool, never);
        QFETCH(bool, flag);
        Run run(m_dir.path(), {});
        run.setResumeBoxes(always, ask, never);
        run.playAt(3, 2000);
        run.player.decideAtExitWithoutAsking();
        QCOMPARE(run.player.controller().state(), PlayerState::Stopped);
        QCOMPARE(run.resumeLines().at(0), SettingsText::fromFlag(flag));
    }

private:
    // A member of the test object, so init and every Run within a test share one folder.
    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(TestResume)
#include "tst_resume.moc"
