/*
 * The tray's menu items, the exit timer and minimising are driven in the whole program, which runs
 * with a fake media device and a manual clock, so playback polls and timer ticks happen only when
 * the test advances the clock. Run extends ProgramRun: it can tell the tray whether a notification
 * area exists before the program starts, and it fills the song list with generated /music paths.
 * Each test triggers actions directly and checks the controller's state, the fake device's
 * commands and starts, the prompter's questions and messages, and the entries of the last-run file
 * written when the program ends.
 */
#include "app/Program.h"
#include "appearance/AppearanceTexts.h"
#include "player/FakeMediaDevice.h"
#include "player/PlaybackController.h"
#include "player/Player.h"
#include "player/PlayerTexts.h"
#include "player/SongList.h"
#include "settings/LastRunFile.h"
#include "settings/SettingsFolder.h"
#include "shell/ShellTexts.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/TabMenus.h"
#include "support/FakePowerManager.h"
#include "support/FakeServices.h"
#include "support/ManualClock.h"
#include "support/ProgramRun.h"
#include "support/TestFiles.h"
#include "tray/ExitTimer.h"
#include "tray/Tray.h"
#include "tray/TrayTexts.h"
#include "tray/ui/TrayIcon.h"
#include "tray/ui/TrayUi.h"
#include "widgets/ButtonLabel.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace kaede;
using Item = Tray::Item;

namespace {

// The whole program, its tray told whether the desktop has a tray area.
struct Run : test::ProgramRun {
    // With nullopt the tray's availability is left as the program found it; by default the tray is
    // told that an area exists.
    explicit Run(const QString &folder, std::optional<bool> trayAvailable = true)
        : ProgramRun(folder)
    {
        if (trayAvailable)
            program->tray().setAvailable(*trayAvailable);
    }
    // The paths are numbered from zero: a count of 2 gives /music/0.wav and /music/1.wav.
    void startWithSongs(int count)
    {
        QStringList paths;
        for (int i = 0; i < count; ++i)
            paths.append(QStringLiteral("/music/%1.wav").arg(i));
        ProgramRun::startWithSongs(paths);
    }
    QAction *item(Item which) { return program->trayUi().icon()->action(which); }
    // The last-run file is read back from the settings folder as a list of entries.
    QStringList lastRunLines() { return settings.load(LastRunFile::fileName()).content(); }
};

} // namespace

class TestTrayWiring : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void menuCaptionsFollowThePlayer();
    void nextAndPreviousWithOneOrNoSong_data();
    void nextAndPreviousWithOneOrNoSong();
    void endWritesTheFilesAndAsksNothing();
    void timerEndsTheProgramInItsLastTick();
    void timerPowersOffOnlyWhenAllowed_data();
    void timerPowersOffOnlyWhenAllowed();
    void timerWaitsForTheEndOfTheSong();
    void minimizingGoesToTheTrayAndTheMenuBringsTheWindowBack();
    void minimizingWithoutATrayKeepsTheWindow();
    void startInTheTray_data();
    void startInTheTray();
    void timerLabelAndTabMenu();
};

void TestTrayWiring::menuCaptionsFollowThePlayer()
{
    QTemporaryDir dir;
    Run run(dir.filePath("設定"));
    run.startWithSongs(2);
    // Before anything plays, the item offers to play.
    QCOMPARE(run.item(Tray::PlayPause)->text(), playerTexts::trayPlayCaption());

    run.controller().play();
    QCOMPARE(run.item(Tray::PlayPause)->text(), playerTexts::trayPauseCaption());
    run.item(Tray::PlayPause)->trigger();
    QTRY_COMPARE(run.controller().state(), PlayerState::Paused);
    QCOMPARE(run.item(Tray::PlayPause)->text(), playerTexts::trayPlayCaption());
    run.item(Tray::PlayPause)->trigger();
    QTRY_COMPARE(run.controller().state(), PlayerState::Playing);
    QCOMPARE(run.item(Tray::PlayPause)->text(), playerTexts::trayPauseCaption());
    run.item(Tray::Stop)->trigger();
    QTRY_COMPARE(run.controller().state(), PlayerState::Stopped);
    QCOMPARE(run.item(Tray::PlayPause)->text(), playerTexts::trayPlayCaption());
    // Stopped: the item plays the current song.
    run.item(Tray::PlayPause)->trigger();
    QTRY_COMPARE(run.controller().state(), PlayerState::Playing);
    // Playing from a stop starts the current song, which is index 0 here.
    QCOMPARE(run.device->started.last(), run.songs().pathAt(0));
}

void TestTrayWiring::nextAndPreviousWithOneOrNoSong_data()
{
    QTest::addColumn<int>("songs");
    QTest::addColumn<int>("item");
    QTest::addColumn<bool>("acts");
    // Where acts is false, the item must send no command to the device and leave the state
    // unchanged.
    QTest::newRow("no song, next") << 0 << int(Tray::Next) << false;
    QTest::newRow("no song, previous") << 0 << int(Tray::Previous) << false;
    QTest::newRow("one song, previous") << 1 << int(Tray::Previous) << false;
    QTest::newRow("one song, next replays it") << 1 << int(Tray::Next) << true;
    QTest::newRow("two songs, previous") << 2 << int(Tray::Previous) << true;
}

void TestTrayWiring::nextAndPreviousWithOneOrNoSong()
{
    QFETCH(int, songs);
    QFETCH(int, item);
    QFETCH(bool, acts);

    QTemporaryDir dir;
    Run run(dir.filePath("設定"));
    run.startWithSongs(songs);
    if (songs > 0)
        run.controller().play();
    const PlayerState before = run.controller().state();
    const int starts = run.device->started.count();
    // Commands sent while starting up are cleared, so only the item's own commands are checked.
    run.device->takeCommands();

    run.item(static_cast<Item>(item))->trigger();
    // Pending events are processed, so any queued work from the trigger runs before the checks.
    QCoreApplication::processEvents();
    if (!acts) {
        // Not even stopped.
        QCOMPARE(run.device->takeCommands(), QStringList());
        QCOMPARE(run.controller().state(), before);
        return;
    }
    QCOMPARE(run.controller().state(), PlayerState::Playing);
    QCOMPARE(run.device->started.count(), starts + 1);
    // One song with Next replays index 0; two songs with Previous from index 0 go to the last
    // song, index 1.
    const int expected = songs == 1 ? 0 : songs - 1;
    QCOMPARE(run.songs().currentIndex(), expected);
}

void TestTrayWiring::endWritesTheFilesAndAsksNothing()
{
    QTemporaryDir dir;
    Run run(dir.filePath("設定"));
    run.startWithSongs(3);
    LastRunFile::Values &values = run.program->lastRun().values();
    // "Ask at exit" counts as yes here: nobody is asked.
    values.resumeAtStart = false;
    values.askResumeAtExit = true;
    run.songs().setCurrentIndex(2);
    run.controller().play();
    // Song 2 reports 42000 ms; advancing the clock by one poll interval lets the controller read
    // that position.
    run.device->setPositionMs(run.songs().pathAt(2), 42000);
    run.clock.advance(PlaybackController::kPollIntervalMs);
    // The icon is shown and the window is hidden, as when End is chosen from the tray.
    QVERIFY(run.program->tray().sendToTray());
    run.window->hide();
    const QString colours = run.settings.filePath(appearanceTexts::schemeFile());
    // The colour scheme file is removed, so its presence after End proves that End wrote it.
    QVERIFY(QFile::remove(colours));

    run.item(Tray::End)->trigger();
    // The program may end only after the event loop has run, so ends is polled.
    QTRY_COMPARE(run.ends, 1);
    QVERIFY(run.program->hasShutDown());
    QVERIFY(run.fakes.prompter.questions.isEmpty());
    QVERIFY(run.fakes.prompter.messages.isEmpty());
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(!run.program->tray().isIconShown());
    QVERIFY(!run.window->isVisible());
    QCOMPARE(run.controller().state(), PlayerState::Stopped);
    QVERIFY(!run.device->isOpen(run.songs().pathAt(2)));
    const QStringList lines = run.lastRunLines();
    QCOMPARE(lines.size(), 30);
    // Entries 13, 14 and 15 are "True", "2" and "42": resume without asking, at song index 2, 42
    // seconds in.
    QCOMPARE(lines.at(13), "True");
    QCOMPARE(lines.at(14), "2");
    QCOMPARE(lines.at(15), "42");
    // The colour scheme is written too, every slot.
    QCOMPARE(LineFile::fromBytes(test::readBytes(colours)).content().size(), 110);
    // Closing the window afterwards writes nothing more.
    test::writeBytes(run.settings.filePath(LastRunFile::fileName()), "kept");
    run.window->close();
    QCOMPARE(test::readBytes(run.settings.filePath(LastRunFile::fileName())), "kept");
}

void TestTrayWiring::timerEndsTheProgramInItsLastTick()
{
    QTemporaryDir dir;
    Run run(dir.filePath("設定"));
    run.startWithSongs(1);
    run.program->lastRun().values().neverResume = true;
    run.program->lastRun().values().resumeAtStart = false;
    run.controller().play();
    // The timer is set for one minute: at 60999 ms of clock nothing has happened, and the program
    // ends at exactly 61000 ms.
    run.program->exitTimer().start(1, ExitTimer::Action::EndProgram);
    const QString lastRunPath = run.settings.filePath(LastRunFile::fileName());
    const QByteArray before = test::readBytes(lastRunPath);

    run.clock.advance(61 * 1000 - 1);
    QCOMPARE(run.ends, 0);
    QCOMPARE(run.controller().state(), PlayerState::Playing);
    run.clock.advance(1);
    QCOMPARE(run.ends, 1);
    QVERIFY(run.program->hasShutDown());
    QCOMPARE(run.controller().state(), PlayerState::Stopped);
    QVERIFY(run.fakes.prompter.questions.isEmpty());
    QVERIFY(test::readBytes(lastRunPath) != before);
    // Entry 13 is "False", because neverResume was set.
    QCOMPARE(run.lastRunLines().at(13), "False");
    // Ending the program by timer never asks the power manager.
    QCOMPARE(run.power.questions, 0);
}

void TestTrayWiring::timerPowersOffOnlyWhenAllowed_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("powerOffs");
    QTest::newRow("allowed") << "yes" << 1;
    QTest::newRow("refused") << "no" << 0;
    QTest::newRow("needs a password") << "challenge" << 0;
}

void TestTrayWiring::timerPowersOffOnlyWhenAllowed()
{
    QFETCH(QString, answer);
    QFETCH(int, powerOffs);

    QTemporaryDir dir;
    Run run(dir.filePath("設定"));
    run.startWithSongs(2);
    run.controller().play();
    run.program->exitTimer().start(2, ExitTimer::Action::PowerOff);
    // A two-minute power-off timer is due by 121 s, the same extra second as the one-minute end.
    run.clock.advance(121 * 1000);
    // Stopped and written before the machine is asked.
    QCOMPARE(run.controller().state(), PlayerState::Stopped);
    QCOMPARE(run.lastRunLines().size(), 30);
    QCOMPARE(run.power.questions, 1);
    QCOMPARE(run.power.powerOffs, 0);
    // The fake power manager answers yes, no or challenge; only yes leads to a power-off.
    run.power.answer(answer);
    QCOMPARE(run.power.powerOffs, powerOffs);
    // The program goes on until the system ends it; its caption keeps the last second.
    QCOMPARE(run.ends, 0);
    QVERIFY(!run.program->hasShutDown());
    // The label is left showing zero seconds to power-off.
    QCOMPARE(run.program->trayUi().timerLabel()->text(), "0" + trayTexts::secondsToPowerOff());
    QVERIFY(run.fakes.prompter.messages.isEmpty());
    // Its own end later still writes the files.
    run.program->lastRun().values().repeatOne = true;
    run.window->close();
    QVERIFY(run.program->hasShutDown());
    QCOMPARE(run.lastRunLines().at(2), "1");
}

void TestTrayWiring::timerWaitsForTheEndOfTheSong()
{
    QTemporaryDir dir;
    Run run(dir.filePath("設定"));
    run.startWithSongs(2);
    run.controller().play();
    QCoreApplication::processEvents();
    run.program->exitTimer().start(1, ExitTimer::Action::EndProgram, {.finishSong = true});
    run.clock.advance(61 * 1000);
    QCOMPARE(run.ends, 0);
    // While the song plays on past the minute, the label shows that the program will end after the
    // song.
    QCOMPARE(run.program->trayUi().timerLabel()->text(), trayTexts::endAfterSong());
    // The song ends: the next one does not start, and the program ends.
    run.device->finish(run.songs().pathAt(0));
    run.clock.advance(PlaybackController::kPollIntervalMs);
    QTRY_COMPARE(run.ends, 1);
    // Only song 0 was ever started, so the second song never began.
    QCOMPARE(run.device->started, QStringList{run.songs().pathAt(0)});
    // Resumed next time from the start of the song that was let finish.
    QCOMPARE(run.lastRunLines().at(14), "0");
    QCOMPARE(run.lastRunLines().at(15), "0");
}

void TestTrayWiring::minimizingGoesToTheTrayAndTheMenuBringsTheWindowBack()
{
    QTemporaryDir dir;
    Run run(dir.filePath("設定"));
    run.startWithSongs(0);
    QVERIFY(run.window->isVisible());

    // Minimising hides the window and shows the tray icon instead.
    run.window->showMinimized();
    QTRY_VERIFY(!run.window->isVisible());
    QVERIFY(run.program->tray().isIconShown());
    QVERIFY(run.program->trayUi().icon()->icon()->isVisible());

    run.item(Tray::Open)->trigger();
    QTRY_VERIFY(run.window->isVisible());
    QVERIFY(!run.window->isMinimized());
    QVERIFY(!run.window->isMaximized());
    QVERIFY(!run.program->tray().isIconShown());
    QCOMPARE(run.window->paneVisibility(), (QList<bool>{true, false, false}));

    run.window->showMinimized();
    QTRY_VERIFY(!run.window->isVisible());
    // Maximize brings the window back maximised, but without all panes.
    run.item(Tray::Maximize)->trigger();
    QTRY_VERIFY(run.window->isVisible());
    QVERIFY(run.window->isMaximized());
    QVERIFY(!run.window->isAllPanes());
    QVERIFY(!run.program->tray().isIconShown());
    QVERIFY(run.fakes.prompter.messages.isEmpty());
}

void TestTrayWiring::minimizingWithoutATrayKeepsTheWindow()
{
    QTemporaryDir dir;
    Run run(dir.filePath("設定"), false);
    run.startWithSongs(0);
    // The window is minimised twice, but only one message is shown: the second minimise adds none,
    // and the window stays visible both times.
    for (int i = 0; i < 2; ++i) {
        run.window->showMinimized();
        QTRY_COMPARE(run.fakes.prompter.messages.size(), 1);
        QCoreApplication::processEvents();
        QVERIFY(run.window->isVisible());
        run.window->showNormal();
    }
    QCOMPARE(run.fakes.prompter.messages, QStringList{trayTexts::noTrayMessage()});
    QVERIFY(!run.program->tray().isIconShown());
}

void TestTrayWiring::startInTheTray_data()
{
    QTest::addColumn<bool>("trayAvailable");
    QTest::newRow("with a notification area") << true;
    QTest::newRow("without one") << false;
}

void TestTrayWiring::startInTheTray()
{
    QFETCH(bool, trayAvailable);

    QTemporaryDir dir;
    const QString folder = dir.filePath("設定");
    {
        // The first run saves startInTray through its quiet shutdown; its window is hidden so it
        // does not remain on screen.
        Run first(folder);
        first.program->startUp();
        LastRunFile::Values &values = first.program->lastRun().values();
        values.startInSongList = false;
        values.startInTray = true;
        first.program->shutDownQuietly();
        first.window->hide();
    }
    Run run(folder, trayAvailable);
    run.program->startUp();
    QCoreApplication::processEvents();
    // With a tray, the program starts hidden behind the icon; without one, the window is shown and
    // one message explains why.
    QCOMPARE(run.window->isVisible(), !trayAvailable);
    QCOMPARE(run.program->tray().isIconShown(), trayAvailable);
    QCOMPARE(run.fakes.prompter.messages.size(), trayAvailable ? 0 : 1);
}

void TestTrayWiring::timerLabelAndTabMenu()
{
    QTemporaryDir dir;
    Run run(dir.filePath("設定"));
    run.startWithSongs(0);
    ButtonLabel *label = run.window->findChild<ButtonLabel *>("タイマーラベル");
    QVERIFY(label);
    QCOMPARE(label->text(), trayTexts::timerLabelCaption());
    // With 20 minutes to power-off, one second of clock is enough for the label to read "20"
    // followed by the minutes text.
    run.program->exitTimer().start(20, ExitTimer::Action::PowerOff);
    run.clock.advance(1000);
    QCOMPARE(label->text(), "20" + trayTexts::minutesToPowerOff());

    // The settings tab's menu and the label's menu both open the timer dialog.
    QMenu *tabMenu = run.window->tabMenus().settingsTabMenu();
    QCOMPARE(tabMenu->objectName(), "設定ボタン");
    QCOMPARE(tabMenu->actions().size(), 1);
    QCOMPARE(tabMenu->actions().first()->text(), shellTexts::timerSettingsItem());
    QMenu *labelMenu = run.program->trayUi().timerMenu();
    QCOMPARE(labelMenu->title(), trayTexts::timerMenuCaption());
    QCOMPARE(labelMenu->actions().first()->text(), trayTexts::setTimerItem());
    // If the dialog runs modally inside trigger, only a timer started beforehand can close it; the
    // timer records the object name of whichever modal widget it finds.
    for (QAction *action : {tabMenu->actions().first(), labelMenu->actions().first()}) {
        QString opened;
        QTimer closer;
        connect(&closer, &QTimer::timeout, this, [&] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                opened = modal->objectName();
                modal->close();
            }
        });
        closer.start(20);
        action->trigger();
        QTRY_COMPARE(opened, "Form6");
    }
    // Closed by its close box: the timer runs on.
    QVERIFY(run.program->exitTimer().isCounting());
}

QTEST_MAIN(TestTrayWiring)
#include "tst_traywiring.moc"
