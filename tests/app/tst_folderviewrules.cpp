// The folder display rules in the program: read at start-up, applied to each folder the browser
// pane shows, and their window opened from the page source settings window.
#include "app/Program.h"
#include "browser/BrowserComponent.h"
#include "browser/ui/BrowserPane.h"
#include "browser/ui/BrowserUi.h"
#include "browser/ui/RegistrationDialogs.h"
#include "folderview/FolderViewModes.h"
#include "folderview/FolderViewTable.h"
#include "folderview/FolderViewTexts.h"
#include "settings/SettingsFolder.h"
#include "support/FakeServices.h"
#include "support/TestFiles.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace kaede;
namespace texts = kaede::folderviewTexts;

class TestFolderViewRules : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // Declared after m_dir and before m_settings, so it outlives the settings that keep a pointer
    // to its prompter. The temporary folder goes last, after everything inside it has been
    // destroyed.
    test::FakeServices m_fakes;
    std::unique_ptr<SettingsFolder> m_settings;
    // Made from m_settings after it exists. cleanupTestCase resets it first, so the program goes
    // before the settings and fakes it was built on.
    std::unique_ptr<Program> m_program;

    QString makeFolder(const QString &name, const QStringList &files)
    {
        const QString folder = m_dir.filePath(name);
        QDir().mkpath(folder);
        // Each file holds one byte "x"; only the file names are used by these tests.
        for (const QString &file : files)
            test::writeBytes(QDir(folder).filePath(file), "x");
        return folder;
    }

    // Shows `folder` in the pane and answers the mode it was given.
    int modeOfShown(const QString &folder)
    {
        BrowserPane *pane = m_program->browserUi().pane();
        QSignalSpy completed(&pane->controller(), &BrowserPaneController::pageCompleted);
        pane->controller().navigate(folder);
        // pageCompleted may also report another page that finished first, so only an emission
        // carrying this folder counts. The check runs before the first wait in case navigate
        // completed at once. There are up to 20 waits of 20 s each, and the answer is -1 if the
        // folder never completes.
        for (int i = 0; i < 20; ++i) {
            if (!completed.isEmpty() && completed.last().first().toString() == folder)
                return pane->browser()->folderViewMode();
            if (!completed.wait(20000))
                break;
        }
        return -1;
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_settings = std::make_unique<SettingsFolder>(m_dir.filePath("設定"), m_dir.path(),
                                                      &m_fakes.prompter);
        m_program = std::make_unique<Program>(*m_settings, m_fakes.services);
        m_program->startUp();
        // The browser is made lazily, and modeOfShown needs it to exist before it navigates.
        m_program->browserUi().pane()->ensureBrowser();
        QVERIFY(m_program->browserUi().pane()->browser());
    }
    void cleanupTestCase() { m_program.reset(); }

    void startUpReadsTheRules()
    {
        // On a fresh settings folder, start-up leaves the default rules in place and writes the
        // table file into the settings folder.
        QCOMPARE(m_program->folderViewTable().rules(), FolderViewTable::defaultRules());
        QVERIFY(QFile::exists(m_settings->filePath(texts::tableFile())));
    }

    void eachFolderShownGetsTheModeOfItsRules()
    {
        const QString pictures = makeFolder("pictures", {"a.jpg", "b.jpg"});
        const QString songs = makeFolder("songs", {"01.mp3", "02.mp3"});
        // Shown right after songs, so the mode it keeps is the Details that songs set; the order
        // of these three calls matters.
        const QString other = makeFolder("other", {"x.MP3"});
        QCOMPARE(modeOfShown(pictures), int(FolderViewModes::Thumbnails));
        QCOMPARE(modeOfShown(songs), int(FolderViewModes::Details));
        // No rule for the capital extension: the mode stays as it was.
        QCOMPARE(modeOfShown(other), int(FolderViewModes::Details));

        // Rules keyed by a folder's own path are appended after the defaults. The test expects
        // them to win over the extension rules for those two folders.
        QList<ViewRule> rules = FolderViewTable::defaultRules();
        rules.append({pictures, texts::list()});
        rules.append({songs, texts::tiles()});
        m_program->folderViewTable().setRules(rules);
        QCOMPARE(modeOfShown(pictures), int(FolderViewModes::List));
        QCOMPARE(modeOfShown(songs), int(FolderViewModes::Tiles));
    }

    void thePageSourceWindowOpensTheSettingsWindow()
    {
        QString seen;
        QTimer poll;
        // The settings window is modal. The timer keeps firing in the event loop that runs while
        // it is open, records its object name and closes it, so the emit below can return.
        connect(&poll, &QTimer::timeout, this, [&seen] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                seen = modal->objectName();
                modal->close();
            }
        });
        poll.start(20);
        Q_EMIT m_program->browserUi().dialogs().folderViewSettingsRequested();
        QTRY_COMPARE_WITH_TIMEOUT(seen, QString("Fフォルダ表示設定"), 10000);
    }
};

QTEST_MAIN(TestFolderViewRules)
#include "tst_folderviewrules.moc"
