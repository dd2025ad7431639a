/*
 * A Qt Test suite that builds a whole Program on a temporary settings folder and drives its main
 * window with simulated mouse presses, emitted signals and triggered menu actions. It then checks
 * the song list, the registration list, the option boxes and the files the program writes. Each
 * test makes its own Run, which constructs the Program, starts it up and turns play-on-drop off.
 * Two tests catch modal windows with a timer that fires every 50 ms, records the active modal
 * widget's object name and closes it, so a test is not stuck inside that window's event loop.
 */
#include "app/Program.h"
#include "browser/Browser.h"
#include "browser/RegistrationList.h"
#include "browser/WebSearch.h"
#include "browser/WebSearchTexts.h"
#include "browser/ui/BrowserPane.h"
#include "browser/ui/BrowserUi.h"
#include "player/Player.h"
#include "player/SongList.h"
#include "player/ui/PlayerMenus.h"
#include "player/ui/PlayerUi.h"
#include "settings/SettingsFolder.h"
#include "shell/ShellTexts.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/SettingsPane.h"
#include "shell/ui/TabMenus.h"
#include "support/FakeServices.h"
#include "support/TestFiles.h"
#include "tray/Tray.h"
#include "widgets/ButtonLabel.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace kaede;

// The main window's connections between the player, the browser pane and the registration list.
class TestMainWindowWiring : public QObject {
    Q_OBJECT

    struct Run {
        // Members are built in declaration order, so fakes exists before settings takes
        // &fakes.prompter. The Program is destroyed first, before the settings and fakes it was
        // given.
        explicit Run(const QString &folder) : settings(folder, folder, &fakes.prompter)
        {
            program = std::make_unique<Program>(settings, fakes.services);
            window = &program->window();
            program->startUp();
            // Nothing plays in these tests: only the lists are looked at.
            program->lastRun().values().playOnDrop = false;
        }
        test::FakeServices fakes;
        SettingsFolder settings;
        std::unique_ptr<Program> program;
        MainWindow *window = nullptr;
    };

    // Makes a "drop" folder under dir and writes a one-byte file for each name. For example,
    // {"a.wav", "c.jpg"} yields drop/a.wav and drop/c.jpg, and the folder path is returned for use
    // as a drop.
    QString makeFolder(const QTemporaryDir &dir, const QStringList &files)
    {
        const QString folder = dir.filePath("drop");
        QDir().mkpath(folder);
        for (const QString &file : files)
            test::writeBytes(QDir(folder).filePath(file), "x");
        return folder;
    }

private Q_SLOTS:
    void replaceLabelOpensTheListEditorAfterTheRelease()
    {
        QTemporaryDir dir;
        Run run(dir.filePath("設定"));
        QString opened;
        // The lambda captures opened by reference. The timer is declared after it, so the timer is
        // destroyed first and cannot fire into a dead variable.
        QTimer closer;
        connect(&closer, &QTimer::timeout, this, [&] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                opened = modal->objectName();
                modal->close();
            }
        });
        closer.start(50);
        ButtonLabel *label = run.program->browserUi().pane()->replaceLabel();
        // Press and release are sent separately, because the editor is expected to open only after
        // the release. QTRY_COMPARE keeps processing events until the timer has caught the window.
        QTest::mousePress(label, Qt::LeftButton);
        QTest::mouseRelease(label, Qt::LeftButton);
        QTRY_COMPARE(opened, QStringLiteral("Form4"));
    }

    void dropOnAddLabelFeedsSongsAndRegistrations()
    {
        QTemporaryDir dir;
        Run run(dir.filePath("設定"));
        const QString folder = makeFolder(dir, {"a.wav", "c.jpg"});
        // The test expects the sound file to go to the song list and the picture to become the
        // only registration.
        Q_EMIT run.program->browserUi().pane()->addLabelDropped({folder});
        QCOMPARE(run.program->player().songList().paths(), QStringList{folder + "/a.wav"});
        QCOMPARE(run.program->browser().registrations().count(), 1);
        QCOMPARE(run.program->browser().registrations().entries().first().address,
                 folder + "/c.jpg");
    }

    // A reset ticks "曲リストにフォルダ名をつける" again: the rows show the folder names at once,
    // as after a click on the box.
    void resettingTheSettingsRefreshesTheRows()
    {
        QTemporaryDir dir;
        Run run(dir.filePath("設定"));
        Q_EMIT run.program->browserUi().pane()->addLabelDropped({makeFolder(dir, {"a.wav"})});
        // The click turns the option off, so the row shows the bare name "a". The reset must tick
        // it again and rewrite the rows.
        run.window->settingsPane()->checkBox(OptionGroups::ShowFolderNames)->click();
        auto *rows = run.window->findChild<QListWidget *>("List1");
        QCOMPARE(rows->item(0)->text(), "a");
        // Every action in the reset menu with this text is triggered; the actions are matched by
        // their shown text.
        for (QAction *action : run.window->resetMenu()->actions()) {
            if (action->text() == shellTexts::resetSettingsItem())
                action->trigger();
        }
        QVERIFY(run.window->settingsPane()->checkBox(OptionGroups::ShowFolderNames)->isChecked());
        // The row must match what the song list itself would show now, and start with the folder
        // name "drop".
        QCOMPARE(rows->item(0)->text(), run.program->player().songList().rowText(0));
        QVERIFY(rows->item(0)->text().startsWith("drop"));
    }

    void resetEverythingClearsListsAndSettings()
    {
        QTemporaryDir dir;
        Run run(dir.filePath("設定"));
        Q_EMIT run.program->browserUi().pane()->addLabelDropped(
            {makeFolder(dir, {"a.wav", "c.jpg"})});
        // Random is turned on first, so the reset has a changed setting to undo.
        run.window->options().click(OptionGroups::Random, true);
        for (QAction *action : run.window->resetMenu()->actions()) {
            if (action->text() == shellTexts::resetAllItem())
                action->trigger();
        }
        QVERIFY(run.program->player().songList().isEmpty());
        QCOMPARE(run.program->browser().registrations().count(), 0);
        QVERIFY(!run.program->lastRun().values().random);
        // After the reset the list file holds only a CRLF line end.
        QCOMPARE(test::readBytes(run.settings.filePath("リスト.txt")), QByteArray("\r\n"));
    }

    // The search tab opens the search window once its release has finished; its menu opens it
    // with the text chosen there.
    void searchTabOpensTheSearchWindow()
    {
        QTemporaryDir dir;
        Run run(dir.filePath("設定"));
        // The fake clipboard is filled before any window opens. The tab's window must show an
        // empty box, and only the menu item's window shows this text.
        run.fakes.clipboard.content = "from the clipboard";
        QStringList opened;
        QTimer closer;
        connect(&closer, &QTimer::timeout, this, [&] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                opened << modal->objectName() + ":" +
                              modal->findChild<QComboBox *>("Cb1")->currentText();
                modal->close();
            }
        });
        closer.start(50);
        ButtonLabel *tab = run.window->tab(MainWindow::SearchTab);
        QTest::mousePress(tab, Qt::LeftButton);
        QTest::mouseRelease(tab, Qt::LeftButton);
        // Right after the release no modal window is open yet: it opens later from the event loop,
        // where the timer catches it.
        QVERIFY(!QApplication::activeModalWidget());
        // Each entry is the window's object name, ":" and the text of its "Cb1" combo box.
        QTRY_COMPARE(opened, QStringList{"Fウエブ検索:"});
        run.window->tabMenus()
            .searchTabMenu()
            ->findChild<QAction *>("クリップボードを表示")
            ->trigger();
        QTRY_COMPARE(opened.size(), 2);
        QCOMPARE(opened.last(), QString("Fウエブ検索:from the clipboard"));
    }

    void songListSearchItemsSearchOneSongOnly()
    {
        QTemporaryDir dir;
        Run run(dir.filePath("設定"));
        SongList &songs = run.program->player().songList();
        // The second name holds "&", "<" and ">", and only that song is searched further down.
        songs.setPaths({dir.filePath("a.mp3"), dir.filePath("楓 & <b>.mp3")});
        songs.refresh();
        // With two songs selected, Google only beeps once and starts no search. With one song
        // selected, YouTube starts the search and shows the browser pane.
        songs.select({0, 1});
        QAction *google = run.program->playerUi().menus()->action(PlayerMenus::GoogleItem);
        QVERIFY(google->isEnabled());
        google->trigger();
        QCOMPARE(run.fakes.beeper.count, 1);
        QVERIFY(!run.program->browserUi().webSearch().isRunning());
        songs.select({1});
        run.program->playerUi().menus()->action(PlayerMenus::YoutubeItem)->trigger();
        QVERIFY(run.program->browserUi().webSearch().isRunning());
        QVERIFY(run.window->pane(PaneLayout::BrowserPane)->isVisible());
        // Sent to the notification area, the window is out of sight: the search waits no longer.
        run.program->tray().setAvailable(true);
        // Once the window is hidden in the notification area, the running search is expected to
        // stop.
        Q_EMIT run.window->trayRequested();
        QTRY_VERIFY(!run.window->isVisible());
        QVERIFY(!run.program->browserUi().webSearch().isRunning());
    }
};

QTEST_MAIN(TestMainWindowWiring)
#include "tst_mainwindowwiring.moc"
