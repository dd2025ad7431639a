/*
 * Tests the main window's wiring between the browser pane, the player's song list, the
 * registration list and the settings. Each test builds a Run, which holds the fake services, a
 * settings folder inside a temporary directory and a started MainWindow with playOnDrop switched
 * off. A test acts only through what the window exposes: a label, a signal, the option groups or a
 * menu action. It then reads the results back through the window's accessors or from a file in the
 * settings folder.
 */
#include "browser/BrowserPane.h"
#include "browser/RegistrationList.h"
#include "platform/ButtonLabel.h"
#include "player/Player.h"
#include "player/SongList.h"
#include "shell/MainWindow.h"
#include "shell/SettingsFolder.h"
#include "shell/ShellTexts.h"
#include "support/FakeServices.h"
#include "support/TestFiles.h"

#include <QApplication>
#include <QDir>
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
        // Members are built in declaration order, fakes before settings before window, so the
        // prompter handed to settings already exists; moving fakes below settings would pass a
        // pointer to an unbuilt object.
        explicit Run(const QString &folder) : settings(folder, folder, &fakes.prompter)
        {
            window = std::make_unique<MainWindow>(settings, fakes.services);
            // playOnDrop is set after startUp, so anything startUp loads into the last-run values
            // cannot bring it back.
            window->startUp();
            // Nothing plays in these tests: only the lists are looked at.
            window->lastRun().values().playOnDrop = false;
        }
        test::FakeServices fakes;
        SettingsFolder settings;
        std::unique_ptr<MainWindow> window;
    };

    // Creates "drop" under the temporary directory, with parents, and writes a one-byte file for
    // each name; the files only need to exist.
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
        QTimer closer;
        // A modal dialog runs its own event loop, so the test cannot close it after the release
        // returns; this timer fires inside that loop every 50 ms, records the active modal
        // widget's objectName and closes it.
        connect(&closer, &QTimer::timeout, this, [&] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                opened = modal->objectName();
                modal->close();
            }
        });
        closer.start(50);
        ButtonLabel *label = run.window->browserPane().replaceLabel();
        QTest::mousePress(label, Qt::LeftButton);
        QTest::mouseRelease(label, Qt::LeftButton);
        // QTRY_COMPARE keeps processing events until the name matches or its timeout passes.
        QTRY_COMPARE(opened, QStringLiteral("Form4"));
    }

    void dropOnAddLabelFeedsSongsAndRegistrations()
    {
        QTemporaryDir dir;
        Run run(dir.filePath("設定"));
        const QString folder = makeFolder(dir, {"a.wav", "c.jpg"});
        Q_EMIT run.window->browserPane().addLabelDropped({folder});
        // Of a.wav and c.jpg, only a.wav reaches the song list, and only c.jpg becomes the one
        // registration.
        QCOMPARE(run.window->player().songList().paths(), QStringList{folder + "/a.wav"});
        QCOMPARE(run.window->registrations().count(), 1);
        QCOMPARE(run.window->registrations().entries().first().address, folder + "/c.jpg");
    }

    void resetEverythingClearsListsAndSettings()
    {
        QTemporaryDir dir;
        Run run(dir.filePath("設定"));
        Q_EMIT run.window->browserPane().addLabelDropped({makeFolder(dir, {"a.wav", "c.jpg"})});
        // Random is checked first so the reset has an option value to clear.
        run.window->options().click(OptionGroups::Random, true);
        for (QAction *action : run.window->resetMenu()->actions()) {
            // The item is found by its text; if no action matches, nothing is triggered and the
            // checks below fail.
            if (action->text() == texts::resetAllItem())
                action->trigger();
        }
        QVERIFY(run.window->player().songList().isEmpty());
        QCOMPARE(run.window->registrations().count(), 0);
        QVERIFY(!run.window->lastRun().values().random);
        // A single CR LF is the list file with no lines, in the settings line format.
        QCOMPARE(test::readBytes(run.settings.filePath("リスト.txt")), QByteArray("\r\n"));
    }
};

// QTEST_MAIN builds a QApplication because the window needs widgets, unlike the GUI-less tests.
QTEST_MAIN(TestMainWindowWiring)
#include "tst_mainwindowwiring.moc"
