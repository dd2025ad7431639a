/*
 * Tests PlaybackController with a fake media device and a manual clock, so no sound plays and no
 * real time passes. The Fixture builds a settings folder, a song list, MediaCommands over the fake
 * device, and the controller that reads the shared options and beeper. Most tests set a play mode
 * through the options and play a row. They then mark the current song finished on the fake device
 * and call poll, and check which rows the device was told to start, the list's current index and
 * selection, and the controller state. The fake device records the paths it started and the
 * command texts it got, and tests compare against those lists.
 */
#include "platform/NameSortDirection.h"
#include "player/FakeMediaDevice.h"
#include "player/MediaCommands.h"
#include "player/PlaybackController.h"
#include "player/PlayerTexts.h"
#include "player/SongList.h"
#include "settings/SettingsFolder.h"
#include "support/FakeServices.h"
#include "support/ManualClock.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace kaede;
namespace texts = kaede::playerTexts;

namespace {

QString song(int row)
{
    // Pads the row to two digits with zeros: song(7) is "/m/07.mp3" and song(12) is "/m/12.mp3".
    // startedRow relies on this to map a started path back to its row.
    return QString("/m/%1.mp3").arg(row, 2, 10, QChar('0'));
}

QStringList songs(int count)
{
    QStringList paths;
    for (int i = 0; i < count; ++i)
        paths.append(song(i));
    return paths;
}

// Each Mode ticks exactly one of the four option flags. Tests that need none or two ticked change
// the options after construction.
enum class Mode { Normal, RepeatOne, RepeatAll, Random };

// Members are built in declaration order, and later ones take references to earlier ones: settings
// uses dir, list uses settings, options, direction and services, and player uses media, list and
// clock. Reordering the fields would hand a constructor an object that is not built yet.
struct Fixture {
    QTemporaryDir dir;
    SettingsFolder settings{dir.path(), dir.path()};
    LastRunFile::Values options;
    NameSortDirection direction;
    test::FakeServices services;
    test::FakeMediaDevice device;
    MediaCommands media{device};
    SongList list{settings, options, direction, services.beeper, services.clipboard};
    test::ManualClock clock;
    PlaybackController player{media, list, options, services.beeper, clock};

    // Every song gets a length of 200000 ms, so the controller reads 200.0 seconds. The bar-click
    // and progress-line tests depend on that figure.
    explicit Fixture(int count = 0, Mode mode = Mode::Normal)
    {
        setMode(mode);
        list.setPaths(songs(count));
        for (const QString &path : list.paths())
            device.lengthsMs[path] = 200000;
    }
    void setMode(Mode mode)
    {
        options.normalPlay = mode == Mode::Normal;
        options.repeatOne = mode == Mode::RepeatOne;
        options.repeatAll = mode == Mode::RepeatAll;
        options.random = mode == Mode::Random;
    }
    // Stopping before play makes play start the row afresh even if something was already playing.
    // Clearing started afterwards leaves only the songs the test itself causes to start, so
    // started.at(0) is the first song after this row.
    void playRow(int row)
    {
        list.setCurrentIndex(row);
        player.stop();
        player.play();
        device.started.clear();
    }
    // The current song plays to its end and the poll notices.
    void endSong()
    {
        // finish marks the path as ended on the fake device. Nothing changes in the controller
        // until poll reads that state, which is why the poll follows.
        device.finish(list.currentPath());
        player.poll();
    }
    // Looks the started path up among the first 100 song paths. It gives -1 for a path outside
    // them, such as a file played with playFile.
    int startedRow(int i) const { return songs(100).indexOf(device.started.at(i)); }
};

} // namespace

class TestPlaybackController : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The clock drives polling. 1000 ms at one poll per 100 ms emits progressLinesChanged ten
    // times. After stop, the same advance emits nothing, so stopping turns the polling off.
    void thePollRunsEveryTenthOfASecondWhilePlaying()
    {
        Fixture f(2);
        QSignalSpy lines(&f.player, &PlaybackController::progressLinesChanged);
        f.playRow(0);
        lines.clear();
        f.clock.advance(1000);
        QCOMPARE(lines.size(), 10);
        f.device.finish(f.list.currentPath());
        // No explicit poll call here: the 100 ms tick itself runs the poll that notices the
        // finished song and starts row 1.
        f.clock.advance(100); // the poll sees the end and the next song starts
        QCOMPARE(f.device.started, QStringList{song(1)});
        f.player.stop();
        lines.clear();
        f.clock.advance(1000);
        QCOMPARE(lines.size(), 0);
    }

    // Walks through play, pause, resume and stop. At each step it checks the state, whether
    // polling runs, the device's mode for the song, and the tray caption. The caption offers pause
    // while playing and play otherwise.
    void elementaryOperations()
    {
        Fixture f(3);
        QSignalSpy captions(&f.player, &PlaybackController::trayPlayCaptionChanged);
        QCOMPARE(f.player.state(), PlayerState::Stopped);
        f.list.setCurrentIndex(1);
        f.player.play();
        QCOMPARE(f.player.state(), PlayerState::Playing);
        QVERIFY(f.player.isPolling());
        QCOMPARE(f.list.currentPath(), song(1));
        QCOMPARE(f.device.modeOf(song(1)), texts::modePlaying());
        QCOMPARE(captions.last().at(0).toString(), texts::trayPauseCaption());

        f.player.pause();
        QCOMPARE(f.player.state(), PlayerState::Paused);
        QVERIFY(!f.player.isPolling());
        QCOMPARE(f.device.modeOf(song(1)), texts::modePaused());
        QCOMPARE(captions.last().at(0).toString(), texts::trayPlayCaption());

        f.player.resume();
        QCOMPARE(f.player.state(), PlayerState::Playing);
        QVERIFY(f.player.isPolling());
        QCOMPARE(captions.last().at(0).toString(), texts::trayPauseCaption());

        f.player.stop();
        QCOMPARE(f.player.state(), PlayerState::Stopped);
        QVERIFY(!f.player.isPolling());
        QVERIFY(!f.device.isOpen(song(1)));
        QCOMPARE(captions.last().at(0).toString(), texts::trayPlayCaption());
    }

    // The exit timer's wait: the song plays to its end, then nothing more, and a later start goes
    // on as usual.
    void stopAfterSong()
    {
        Fixture f(3, Mode::RepeatAll);
        f.playRow(1);
        f.player.setStopAfterSong(true);
        // The position is moved and a tick runs a poll before the end. The check that the position
        // reads 0.0 after the stop then shows it was reset, not merely never read.
        f.device.setPositionMs(song(1), 150000);
        f.clock.advance(100);
        f.endSong();
        QCOMPARE(f.player.state(), PlayerState::Stopped);
        QVERIFY(f.device.started.isEmpty());
        QCOMPARE(f.list.currentIndex(), 1);
        QCOMPARE(f.player.position(), 0.0);
        // The stop-after-song flag clears itself once used, so it applies to one end only.
        QVERIFY(!f.player.stopsAfterSong());
        // Play starts row 1 again. Its end then follows repeat all to row 2, so started holds both
        // songs.
        f.player.play();
        f.endSong();
        QCOMPARE(f.device.started, (QStringList{song(1), song(2)}));

        // Taken back before the end: the mode goes on.
        f.player.setStopAfterSong(true);
        // Cleared before the end, so repeat all carries on: from row 2 it wraps to row 0.
        f.player.setStopAfterSong(false);
        f.endSong();
        QCOMPARE(f.device.started.last(), song(0));
    }

    void volumeGoesToTheDevice()
    {
        Fixture f(2);
        f.playRow(0);
        // Drops the commands from playRow so only the volume command is compared. The exact text
        // quotes the path and ends with "volume to 250".
        f.device.takeCommands();
        f.player.setVolume(250);
        QCOMPARE(f.device.takeCommands(),
                 QStringList{"setaudio \"" + song(0) + "\" volume to 250"});
    }

    void stateNames()
    {
        QCOMPARE(PlaybackController::stateName(PlayerState::Playing), texts::statePlaying());
        QCOMPARE(PlaybackController::stateName(PlayerState::Paused), texts::statePaused());
        QCOMPARE(PlaybackController::stateName(PlayerState::Stopped), texts::stateStopped());
    }

    void makeCurrentReadsLengthAndShowsNames()
    {
        Fixture f;
        f.list.setPaths({"/music/Album/Song.mp3"});
        f.device.lengthsMs["/music/Album/Song.mp3"] = 215260;
        QSignalSpy shown(&f.player, &PlaybackController::currentSongShown);
        f.player.makeCurrent();
        // The length is expected in seconds to one decimal: 215260 ms reads as 215.3.
        QCOMPARE(f.player.length(), 215.3);
        // The first value is the file name without folder or extension. The second joins the
        // parent folder name and the song name with the sample separator.
        QCOMPARE(shown.last().at(0).toString(), QString("Song"));
        QCOMPARE(shown.last().at(1).toString(), "Album" + texts::sampleSeparator() + "Song");
        // The length is read without leaving the file open.
        QVERIFY(!f.device.isOpen("/music/Album/Song.mp3"));
    }

    // Columns: play mode, number of songs, starting row, whether it is still playing after one
    // end, and the expected current index. In normal play the last row stops and leaves the index
    // on row 0. Repeat all with one song, and random with one song, replay row 0.
    void endOfSongOverTheWholeList_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("current");
        QTest::addColumn<bool>("playing");
        QTest::addColumn<int>("next");
        QTest::newRow("normal: next row") << int(Mode::Normal) << 3 << 0 << true << 1;
        QTest::newRow("normal: last row stops at row 0")
            << int(Mode::Normal) << 3 << 2 << false << 0;
        QTest::newRow("repeat one: same row") << int(Mode::RepeatOne) << 3 << 1 << true << 1;
        QTest::newRow("repeat all: next row") << int(Mode::RepeatAll) << 3 << 1 << true << 2;
        QTest::newRow("repeat all: last row wraps") << int(Mode::RepeatAll) << 3 << 2 << true << 0;
        QTest::newRow("repeat all: one song replays")
            << int(Mode::RepeatAll) << 1 << 0 << true << 0;
        QTest::newRow("random: one row is row 0") << int(Mode::Random) << 1 << 0 << true << 0;
    }
    void endOfSongOverTheWholeList()
    {
        QFETCH(int, mode);
        QFETCH(int, count);
        QFETCH(int, current);
        QFETCH(bool, playing);
        QFETCH(int, next);
        Fixture f(count, Mode(mode));
        f.playRow(current);
        // A one-row selection holding the current row. After the end, the selection is expected to
        // follow the new current row.
        f.list.setSelectionFromView({current});
        f.endSong();
        QCOMPARE(f.player.state(), playing ? PlayerState::Playing : PlayerState::Stopped);
        QCOMPARE(f.list.currentIndex(), next);
        QCOMPARE(f.list.selectedRows(), QList<int>{next});
        if (playing) {
            QCOMPARE(f.device.started.size(), 1);
            QCOMPARE(f.startedRow(0), next);
        } else {
            QVERIFY(f.device.started.isEmpty());
            // A stop also ends polling, so no later tick can start another song.
            QVERIFY(!f.player.isPolling());
        }
    }

    // Normal play leaves the index on row 0 after the last song, so the play button starts from
    // the top.
    void normalPlayStopsAtTheEndAndThePlayButtonStartsAtTheTop()
    {
        Fixture f(3, Mode::Normal);
        f.playRow(2);
        f.endSong();
        QCOMPARE(f.player.state(), PlayerState::Stopped);
        f.player.playButton();
        QCOMPARE(f.player.state(), PlayerState::Playing);
        QCOMPARE(f.list.currentPath(), song(0));
    }

    // Nine songs with rows 2, 5 and 7 selected, so the modes move within the selection. From row
    // 4, which is outside the selection, repeat all goes to 2 and then 5. Normal play from 2
    // reaches 7 after two ends and is still playing there.
    void endOfSongOverTheSelection_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("current");
        QTest::addColumn<QList<int>>("playedRows");
        QTest::addColumn<int>("finalIndex");
        QTest::addColumn<bool>("playing");
        using L = QList<int>;
        QTest::newRow("repeat all: 5 then 7 then 2")
            << int(Mode::RepeatAll) << 5 << L{7, 2} << 2 << true;
        QTest::newRow("repeat all: from outside")
            << int(Mode::RepeatAll) << 4 << L{2, 5} << 5 << true;
        QTest::newRow("repeat one") << int(Mode::RepeatOne) << 5 << L{5, 5} << 5 << true;
        QTest::newRow("normal: on to the end") << int(Mode::Normal) << 2 << L{5, 7} << 7 << true;
        QTest::newRow("normal: from outside") << int(Mode::Normal) << 0 << L{2} << 2 << true;
    }
    void endOfSongOverTheSelection()
    {
        QFETCH(int, mode);
        QFETCH(int, current);
        QFETCH(QList<int>, playedRows);
        QFETCH(int, finalIndex);
        QFETCH(bool, playing);
        Fixture f(9, Mode(mode));
        f.playRow(current);
        f.list.setSelectionFromView({2, 5, 7});
        // One song end per expected started row, so started.size() must equal playedRows.size().
        for (int i = 0; i < playedRows.size(); ++i)
            f.endSong();
        QCOMPARE(f.device.started.size(), playedRows.size());
        for (int i = 0; i < playedRows.size(); ++i)
            QCOMPARE(f.startedRow(i), playedRows.at(i));
        QCOMPARE(f.list.currentIndex(), finalIndex);
        QCOMPARE(f.player.state(), playing ? PlayerState::Playing : PlayerState::Stopped);
        // A selection of more than one row survives each move, unlike the single-row case in the
        // whole-list test.
        QCOMPARE(f.list.selectedRows(), (QList<int>{2, 5, 7})); // the selection stays
    }

    // Normal play ending on the last selected row stops and parks the index on the first selected
    // row, 2, without starting it.
    void normalPlayOverTheSelectionStopsOnTheFirstSelectedRow()
    {
        Fixture f(9, Mode::Normal);
        f.playRow(7);
        f.list.setSelectionFromView({2, 5, 7});
        f.endSong();
        QCOMPARE(f.player.state(), PlayerState::Stopped);
        QCOMPARE(f.list.currentIndex(), 2);
        QVERIFY(f.device.started.isEmpty());
    }

    // Each run builds a fresh Fixture and random mode starts 30 songs. Equal lists from the two
    // runs mean the random order repeats from run to run. The distinct-row check needs at least
    // four different rows, and every row must lie in 0..9.
    void randomRepeatsTheSameSequenceFromRunToRun()
    {
        auto run = [] {
            Fixture f(10, Mode::Random);
            f.playRow(0);
            for (int i = 0; i < 30; ++i)
                f.endSong();
            QList<int> rows;
            for (int i = 0; i < f.device.started.size(); ++i)
                rows.append(f.startedRow(i));
            return rows;
        };
        const QList<int> first = run();
        QCOMPARE(first.size(), 30);
        QCOMPARE(run(), first);
        QVERIFY(QSet<int>(first.cbegin(), first.cend()).size() > 3); // not stuck on one row
        for (int row : first)
            QVERIFY(row >= 0 && row < 10);
    }

    // Random play with rows 1 and 4 selected starts only those two rows, even though it began on
    // row 2.
    void randomOverTheSelectionStaysInIt()
    {
        Fixture f(9, Mode::Random);
        f.playRow(2);
        f.list.setSelectionFromView({1, 4});
        for (int i = 0; i < 10; ++i)
            f.endSong();
        for (int i = 0; i < f.device.started.size(); ++i)
            QVERIFY(f.startedRow(i) == 1 || f.startedRow(i) == 4);
    }

    void twoTickedModesActInTheirOrder()
    {
        // A settings file may tick both: repeat one plays the song again, then repeat all moves on.
        Fixture f(3, Mode::RepeatOne);
        // With both repeat one and repeat all ticked, a single end starts row 0 again and then row
        // 1. Both appear in started, and the index ends on 1.
        f.options.repeatAll = true;
        f.playRow(0);
        f.endSong();
        QCOMPARE(f.device.started, (QStringList{song(0), song(1)}));
        QCOMPARE(f.list.currentIndex(), 1);
        QCOMPARE(f.player.state(), PlayerState::Playing);
    }

    void noTickedModeFallsBackToNormalPlay()
    {
        Fixture f(3, Mode::Normal);
        // With every mode flag false, the controller behaves like normal play: it advances from
        // row 0 to 1 and stops after the last row.
        f.options.normalPlay = false;
        f.playRow(0);
        f.endSong();
        QCOMPARE(f.list.currentIndex(), 1);
        f.playRow(2);
        f.endSong();
        QCOMPARE(f.player.state(), PlayerState::Stopped);
    }

    // played is the row expected to start, or -1 when nothing starts. With one song, next replays
    // it while previous does nothing. From row 4, outside the selection {2, 5, 7}, both next and
    // previous land on row 2.
    void nextAndPrevious_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<int>("current");
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("played"); // -1: nothing happens
        using L = QList<int>;
        QTest::newRow("next") << 4 << L{} << 1 << "next" << 2;
        QTest::newRow("next wraps") << 4 << L{} << 3 << "next" << 0;
        QTest::newRow("next with one song replays it") << 1 << L{} << 0 << "next" << 0;
        QTest::newRow("next in the selection") << 9 << L{2, 5, 7} << 5 << "next" << 7;
        QTest::newRow("next in the selection wraps") << 9 << L{2, 5, 7} << 7 << "next" << 2;
        QTest::newRow("next from outside the selection") << 9 << L{2, 5, 7} << 4 << "next" << 2;
        QTest::newRow("previous") << 4 << L{} << 2 << "previous" << 1;
        QTest::newRow("previous wraps") << 4 << L{} << 0 << "previous" << 3;
        QTest::newRow("previous with one song does nothing") << 1 << L{} << 0 << "previous" << -1;
        QTest::newRow("previous in the selection") << 9 << L{2, 5, 7} << 5 << "previous" << 2;
        QTest::newRow("previous from the first selected")
            << 9 << L{2, 5, 7} << 2 << "previous" << 7;
        QTest::newRow("previous from outside the selection")
            << 9 << L{2, 5, 7} << 4 << "previous" << 2;
    }
    void nextAndPrevious()
    {
        QFETCH(int, count);
        QFETCH(QList<int>, selected);
        QFETCH(int, current);
        QFETCH(QString, command);
        QFETCH(int, played);
        Fixture f(count, Mode::Normal);
        f.playRow(current);
        f.list.setSelectionFromView(selected);
        if (command == "next")
            f.player.next();
        else
            f.player.previous();
        if (played < 0) {
            QVERIFY(f.device.started.isEmpty());
            return;
        }
        QCOMPARE(f.device.started, QStringList{song(played)});
        QCOMPARE(f.list.currentIndex(), played);
        // A selection of several rows is kept. With none or one row selected, the selection
        // becomes the played row.
        QCOMPARE(f.list.selectedRows(), selected.size() > 1 ? selected : QList<int>{played});
    }

    // played is -1 when the play button resumes the paused song instead of starting one. A current
    // index of 9 in a six-song list is past the end, and the play button then starts row 0.
    void playButton_data()
    {
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<int>("current");
        QTest::addColumn<bool>("paused");
        QTest::addColumn<int>("played"); // -1: resumed
        using L = QList<int>;
        QTest::newRow("nothing selected restarts the current song") << L{} << 2 << false << 2;
        QTest::newRow("nothing selected, paused: resumes") << L{} << 2 << true << -1;
        QTest::newRow("one other row selected") << L{4} << 2 << true << 4;
        QTest::newRow("the current row selected, paused: resumes") << L{2} << 2 << true << -1;
        QTest::newRow("selection without the current song") << L{3, 5} << 2 << false << 3;
        QTest::newRow("selection with the current song, paused") << L{1, 2} << 2 << true << -1;
        QTest::newRow("index past the end starts at row 0") << L{} << 9 << false << 0;
    }
    void playButton()
    {
        QFETCH(QList<int>, selected);
        QFETCH(int, current);
        QFETCH(bool, paused);
        QFETCH(int, played);
        Fixture f(6);
        // playRow cannot take row 9, so it plays the last row (5). For the past-the-end case it
        // then stops and sets the index to 9 directly.
        f.playRow(std::min(current, 5));
        if (current > 5) {
            f.player.stop();
            f.list.setCurrentIndex(current);
        }
        if (paused)
            f.player.pause();
        f.list.setSelectionFromView(selected);
        f.device.takeCommands();
        f.player.playButton();
        QCOMPARE(f.player.state(), PlayerState::Playing);
        // Resuming sends one command, the resume keyword followed by the quoted path, and starts
        // nothing.
        if (played < 0) {
            QVERIFY(f.device.started.isEmpty());
            QCOMPARE(f.device.takeCommands(),
                     QStringList{texts::resumeKeyword() + " \"" + song(current) + "\""});
        } else {
            QCOMPARE(f.device.started, QStringList{song(played)});
            QCOMPARE(f.list.currentIndex(), played);
        }
        if (selected.size() <= 1)
            QCOMPARE(f.list.selectedRows(), QList<int>{f.list.currentIndex()});
    }

    // An empty list has nothing to start, so the play button leaves the state Stopped.
    void playButtonOnAnEmptyListStops()
    {
        Fixture f;
        f.player.playButton();
        QCOMPARE(f.player.state(), PlayerState::Stopped);
        QVERIFY(f.device.started.isEmpty());
    }

    void pauseKeepsThePositionAndPlayResumesFromIt()
    {
        Fixture f(3);
        f.playRow(1);
        // The poll reads the 42500 ms position, which the controller shows as 42.5 seconds.
        // Pausing and then pressing play keeps that position instead of starting over.
        f.device.setPositionMs(song(1), 42500);
        f.player.poll();
        f.player.pauseButton();
        QCOMPARE(f.player.state(), PlayerState::Paused);
        QCOMPARE(f.player.position(), 42.5);
        f.player.playButton();
        QCOMPARE(f.player.state(), PlayerState::Playing);
        QVERIFY(f.device.started.isEmpty()); // not started again
        f.player.poll();
        QCOMPARE(f.player.position(), 42.5);
    }

    // Pause while stopped sends no command at all to the device.
    void pauseWhileStoppedDoesNothing()
    {
        Fixture f(3);
        f.player.pauseButton();
        QCOMPARE(f.player.state(), PlayerState::Stopped);
        QVERIFY(f.device.commands.isEmpty());
    }

    // targetMs is the seek expected for a click at x on a 200 s song. The middle of either bar
    // seeks to 100000 ms, and x = 1000 on the song-list bar seeks to 35000 ms.
    void aClickOnABarSeeksThere_data()
    {
        QTest::addColumn<int>("bar");
        QTest::addColumn<double>("x");
        QTest::addColumn<qint64>("targetMs");
        QTest::newRow("middle of the song-list bar")
            << int(PlaybackController::SongListBar) << PlaybackController::kSongListBarWidth / 2
            << qint64(100000);
        QTest::newRow("middle of the settings bar")
            << int(PlaybackController::SettingsBar) << PlaybackController::kSettingsBarWidth / 2
            << qint64(100000);
        QTest::newRow("start") << int(PlaybackController::SongListBar) << 0.0 << qint64(0);
        QTest::newRow("rounded to whole seconds")
            << int(PlaybackController::SongListBar) << 1000.0 << qint64(35000);
    }
    void aClickOnABarSeeksThere()
    {
        QFETCH(int, bar);
        QFETCH(double, x);
        QFETCH(qint64, targetMs);
        Fixture f(2);
        f.playRow(0);
        QCOMPARE(f.player.length(), 200.0);
        f.device.takeCommands();
        f.player.seekByClick(PlaybackController::Bar(bar), x);
        // A click sends the seek first and then play, in that order, both naming the current song.
        QCOMPARE(f.device.takeCommands(),
                 (QStringList{texts::seekKeyword() + " \"" + song(0) + "\"" +
                                  texts::seekToSuffix() + QString::number(targetMs),
                              texts::playKeyword() + " \"" + song(0) + "\""}));
        f.player.poll();
        QCOMPARE(f.player.position(), targetMs / 1000.0);
        QCOMPARE(f.player.state(), PlayerState::Playing);
    }

    // A seek while paused leaves the song playing.
    void seekingWhilePausedResumesFirst()
    {
        Fixture f(2);
        f.playRow(0);
        f.player.pause();
        f.player.seekByClick(PlaybackController::SongListBar, 0);
        QCOMPARE(f.player.state(), PlayerState::Playing);
    }

    void thePollMovesBothLines()
    {
        Fixture f(2, Mode::Normal);
        f.playRow(0);
        QSignalSpy lines(&f.player, &PlaybackController::progressLinesChanged);
        f.device.setPositionMs(song(0), 100000);
        f.player.poll();
        // The expected line end is 100/201 of each bar's width minus the margin, for a 100000 ms
        // position on this song.
        const double scale = 100.0 / 201.0;
        QCOMPARE(lines.last().at(0).toDouble(),
                 scale * (PlaybackController::kSongListBarWidth - PlaybackController::kBarMargin));
        QCOMPARE(lines.last().at(1).toDouble(),
                 scale * (PlaybackController::kSettingsBarWidth - PlaybackController::kBarMargin));
        // Once the song has ended, each line end takes its entry from kEndedLineEnds, and the stop
        // button sets both to 0.
        f.endSong();
        QCOMPARE(f.player.lineEnd(PlaybackController::SongListBar),
                 PlaybackController::kEndedLineEnds[0]);
        QCOMPARE(f.player.lineEnd(PlaybackController::SettingsBar),
                 PlaybackController::kEndedLineEnds[1]);
        f.player.stopButton();
        QCOMPARE(f.player.lineEnd(PlaybackController::SongListBar), 0.0);
        QCOMPARE(f.player.lineEnd(PlaybackController::SettingsBar), 0.0);
    }

    // The song length is set to 0 before it plays, so the poll must produce a finite line end.
    void aZeroLengthNeverDividesByZero()
    {
        Fixture f(1);
        f.device.lengthsMs[song(0)] = 0;
        f.playRow(0);
        f.device.setPositionMs(song(0), 300);
        f.player.poll();
        QVERIFY(std::isfinite(f.player.lineEnd(PlaybackController::SongListBar)));
    }

    void whereNowSelectsTheCurrentSongAndGivesTheSelectionBack()
    {
        Fixture f(6);
        f.playRow(3);
        f.list.setSelectionFromView({0, 1});
        // The first press selects and focuses the current row and saves the earlier selection. The
        // second press turns it off and restores {0, 1}.
        f.player.whereNow();
        QVERIFY(f.player.isWhereNowOn());
        QCOMPARE(f.list.selectedRows(), QList<int>{3});
        QCOMPARE(f.list.focusRow(), 3);
        f.player.whereNow();
        QVERIFY(!f.player.isWhereNowOn());
        QCOMPARE(f.list.selectedRows(), (QList<int>{0, 1}));

        f.player.whereNow();
        // A mouse release on the list also turns it off but keeps row 3 selected, and no beep is
        // made.
        f.player.mouseReleasedOnList(); // off without giving anything back
        QVERIFY(!f.player.isWhereNowOn());
        QCOMPARE(f.list.selectedRows(), QList<int>{3});
        QCOMPARE(f.services.beeper.count, 0);
    }

    void whereNowBeepsWhenTheSongIsGone()
    {
        Fixture f(3);
        f.playRow(1);
        // The current song is no longer in the list, so where-now clears the selection and beeps
        // once.
        f.list.setPaths({song(0), song(2)});
        f.list.setSelectionFromView({0});
        f.player.whereNow();
        QVERIFY(f.list.selectedRows().isEmpty());
        QCOMPARE(f.services.beeper.count, 1);
    }

    void doubleClickPlaysTheFocusRow()
    {
        Fixture f(4);
        // With no focus row, the double click only beeps. A focus row starts that row, and a
        // double click on the paused current row resumes it without a second start.
        f.list.setFocusRow(-1);
        f.player.doubleClickRow();
        QCOMPARE(f.services.beeper.count, 1);
        f.list.setFocusRow(2);
        f.player.doubleClickRow();
        QCOMPARE(f.device.started, QStringList{song(2)});
        f.player.pause();
        f.player.doubleClickRow(); // the current row again: resumes
        QCOMPARE(f.device.started.size(), 1);
        QCOMPARE(f.player.state(), PlayerState::Playing);
    }

    void deletingTheCurrentSongKeepsItPlaying()
    {
        Fixture f(3, Mode::Normal);
        f.playRow(1);
        f.list.setFocusRow(1);
        // Deleting the playing row keeps it playing. The index becomes 2, one past the two rows
        // left, so normal play then stops at the song's end and the index goes back to 0.
        f.list.deleteRows();
        QCOMPARE(f.player.state(), PlayerState::Playing);
        QCOMPARE(f.list.currentIndex(), 2); // one past the end of the two rows left
        f.endSong();
        QCOMPARE(f.player.state(), PlayerState::Stopped);
        QCOMPARE(f.list.currentIndex(), 0);
    }

    void trayToggle()
    {
        Fixture f(2);
        // From stopped, the tray toggle starts row 0. Later toggles pause and resume without
        // another start.
        f.player.trayPlayToggle();
        QCOMPARE(f.player.state(), PlayerState::Playing);
        QCOMPARE(f.device.started, QStringList{song(0)});
        f.player.trayPlayToggle();
        QCOMPARE(f.player.state(), PlayerState::Paused);
        f.player.trayPlayToggle();
        QCOMPARE(f.player.state(), PlayerState::Playing);
        QCOMPARE(f.device.started.size(), 1);
    }

    void playFileLeavesTheListWhereItWas()
    {
        Fixture f(3, Mode::Normal);
        f.list.setCurrentIndex(1);
        // A file outside the list plays, but the list index stays 1. At that file's end, normal
        // play moves on from row 1 to row 2.
        f.player.playFile("/elsewhere/preview.mp3");
        QCOMPARE(f.player.state(), PlayerState::Playing);
        QCOMPARE(f.device.started, QStringList{"/elsewhere/preview.mp3"});
        QCOMPARE(f.list.currentIndex(), 1);
        f.endSong();
        QCOMPARE(f.list.currentPath(), song(2));
    }

    void clearSongListStopsAndShowsThePlaceholders()
    {
        Fixture f(3);
        f.playRow(1);
        QSignalSpy shown(&f.player, &PlaybackController::currentSongShown);
        // Clearing the list stops playback and shows the placeholder song and folder labels,
        // joined the same way as a real song's.
        f.player.clearSongList();
        QCOMPARE(f.player.state(), PlayerState::Stopped);
        QVERIFY(f.list.isEmpty());
        QCOMPARE(shown.last().at(0).toString(), texts::songLabelPlaceholder());
        QCOMPARE(shown.last().at(1).toString(), texts::folderLabelPlaceholder() +
                                                    texts::sampleSeparator() +
                                                    texts::songLabelPlaceholder());
    }

    // A song that cannot be played ends at once, so the mode moves on; a whole pass of songs that
    // cannot be played stops with a beep instead of trying them for ever.
    void unplayableSongsAreSkipped_data()
    {
        // bad lists the rows that cannot play, and selected is an optional selection to play over.
        // tried lists the rows each poll moves to while the controller keeps playing.
        // stoppedWithBeep expects both a stop and exactly one beep.
        QTest::addColumn<int>("mode");
        QTest::addColumn<QList<int>>("bad");
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<int>("start");
        QTest::addColumn<QList<int>>("tried"); // rows tried after the first, in order
        QTest::addColumn<bool>("stoppedWithBeep");
        using L = QList<int>;
        QTest::newRow("repeat all skips a missing song")
            << int(Mode::RepeatAll) << L{1} << L{} << 1 << L{2} << false;
        QTest::newRow("repeat all: none playable")
            << int(Mode::RepeatAll) << L{0, 1, 2} << L{} << 0 << L{1, 2} << true;
        QTest::newRow("repeat one: broken song")
            << int(Mode::RepeatOne) << L{0} << L{} << 0 << L{} << true;
        QTest::newRow("normal: on to the next")
            << int(Mode::Normal) << L{0} << L{} << 0 << L{1} << false;
        QTest::newRow("random: none playable")
            << int(Mode::Random) << L{0, 1, 2} << L{} << 0 << L{} << true;
        QTest::newRow("selection: none playable")
            << int(Mode::RepeatAll) << L{0, 2} << L{0, 2} << 0 << L{2} << true;
    }
    void unplayableSongsAreSkipped()
    {
        QFETCH(int, mode);
        QFETCH(QList<int>, bad);
        QFETCH(QList<int>, selected);
        QFETCH(int, start);
        QFETCH(QList<int>, tried);
        QFETCH(bool, stoppedWithBeep);
        Fixture f(3, Mode(mode));
        // Odd rows are missing files, even rows open but do not play.
        for (int row : bad)
            (row % 2 ? f.device.missing : f.device.broken).insert(song(row));
        f.playRow(start);
        if (!selected.isEmpty())
            f.list.setSelectionFromView(selected);
        QList<int> triedRows;
        // At most 100 polls, so a controller that never stops cannot hang the test. The loop ends
        // early once the current row is playable. It also ends as soon as the state leaves
        // Playing.
        for (int i = 0; i < 100 && f.player.state() == PlayerState::Playing; ++i) {
            if (!bad.contains(f.list.currentIndex()))
                break;
            f.player.poll();
            if (f.player.state() == PlayerState::Playing)
                triedRows.append(f.list.currentIndex());
        }
        // In random mode the order of tried rows is not fixed by the table, so only the stop and
        // the beep count are checked.
        if (mode != int(Mode::Random))
            QCOMPARE(triedRows, tried);
        QCOMPARE(f.player.state() == PlayerState::Stopped, stoppedWithBeep);
        QCOMPARE(f.services.beeper.count, stoppedWithBeep ? 1 : 0);
    }

    void aSongThatPlaysResetsTheCountOfFailures()
    {
        Fixture f(3, Mode::RepeatAll);
        f.device.broken.insert(song(0));
        f.device.broken.insert(song(1));
        f.playRow(0);
        f.player.poll(); // 0 fails, 1 starts
        f.player.poll(); // 1 fails, 2 starts
        f.player.poll(); // 2 plays
        f.endSong();     // 2 ends, 0 starts
        f.player.poll(); // 0 fails again: not yet every song since the last one that played
        // Row 2 played between the failures, which reset the count. The single new failure of row
        // 0 therefore moves on to row 1, with no stop and no beep.
        QCOMPARE(f.player.state(), PlayerState::Playing);
        QCOMPARE(f.list.currentIndex(), 1);
        QCOMPARE(f.services.beeper.count, 0);
    }
};

// The test runs under a QCoreApplication with no GUI. Time comes from the ManualClock, so the
// tests do not wait on real time.
QTEST_GUILESS_MAIN(TestPlaybackController)
#include "tst_playbackcontroller.moc"
