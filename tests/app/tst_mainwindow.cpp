#include "app/Program.h"
#include "browser/BrowserComponent.h"
#include "browser/BrowserPaneController.h"
#include "browser/ui/BrowserPane.h"
#include "browser/ui/BrowserUi.h"
#include "settings/SettingsFolder.h"
#include "settings/SettingsTexts.h"
#include "shell/ShellTexts.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/SettingsPane.h"
#include "support/FakeServices.h"
#include "support/TestFiles.h"
#include "widgets/ButtonLabel.h"
#include "widgets/Twips.h"

#include <QCheckBox>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace kaede;

namespace {

// One run of the program over a settings folder: a window that has started up.
struct Run {
    explicit Run(const QString &folder) : settings(folder, folder, &fakes.prompter)
    {
        program = std::make_unique<Program>(settings, fakes.services);
        window = &program->window();
        program->startUp();
    }
    ~Run()
    {
        if (program)
            window->close();
    }
    QCheckBox *box(OptionGroups::Box which) { return window->settingsPane()->checkBox(which); }
    void release(ButtonLabel *label)
    {
        QTest::mousePress(label, Qt::LeftButton);
        QTest::mouseRelease(label, Qt::LeftButton);
    }

    test::FakeServices fakes;
    SettingsFolder settings;
    std::unique_ptr<Program> program;
    MainWindow *window = nullptr;
};

QByteArray fileBytes(const QTemporaryDir &dir, const QString &name)
{
    return test::readBytes(dir.filePath(name));
}

} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void firstStartWritesTheDefaults()
    {
        QTemporaryDir dir;
        Run run(dir.path());
        QCOMPARE(fileBytes(dir, "一般.txt"), QByteArray("465\r\n705\r\n8565\r\n12750\r\n\r\n"));
        const LineFile lastRun = LineFile::fromBytes(fileBytes(dir, "前回.txt"));
        QCOMPARE(lastRun.content().size(), 30);
        QVERIFY(fileBytes(dir, "前回.txt").endsWith("False\r\n\r\n"));
        QCOMPARE(run.window->sizeInTwips(), QSize(12750, 8565));
        QCOMPARE(run.window->pos(), QPoint(Twips::toPixels(705), Twips::toPixels(465)));
        QCOMPARE(run.window->paneVisibility(), (QList<bool>{true, false, false}));
        QVERIFY(run.window->isVisible());
        QVERIFY(run.fakes.prompter.messages.isEmpty());
        QCOMPARE(fileBytes(dir, "リスト.txt"), QByteArray());
        QVERIFY(QFile::exists(dir.filePath("ブラウザ登録リスト.htm")));

        // The browser is made when its pane is first shown, and goes home then.
        QVERIFY(!run.program->browserUi().pane()->browser());
        run.release(run.window->tab(MainWindow::BrowserTab));
        QVERIFY(run.program->browserUi().pane()->browser());
        QTRY_VERIFY_WITH_TIMEOUT(
            run.program->browserUi().pane()->controller().currentLocation().endsWith(
                "ブラウザ登録リスト.htm"),
            20000);
    }

    void optionsComeBackAfterARestart()
    {
        QTemporaryDir dir;
        QByteArray saved;
        {
            Run run(dir.path());
            run.box(OptionGroups::Random)->click();
            run.box(OptionGroups::NeverResume)->click();
            run.box(OptionGroups::ShowFolderNames)->click();
            QVERIFY(!run.box(OptionGroups::RepeatAll)->isChecked());
            run.window->close();
            saved = fileBytes(dir, "前回.txt");
            run.program.reset();
        }
        const QStringList lines = LineFile::fromBytes(saved).content();
        QCOMPARE(lines.mid(0, 10), (QStringList{"1", "0", "0", "0", "1", "1", "0", "0", "0", "1"}));
        Run again(dir.path());
        QVERIFY(again.box(OptionGroups::Random)->isChecked());
        QVERIFY(again.box(OptionGroups::NeverResume)->isChecked());
        QVERIFY(!again.box(OptionGroups::ShowFolderNames)->isChecked());
        again.window->close();
        QCOMPARE(fileBytes(dir, "前回.txt"), saved);
    }

    void badGeometryLineKeepsWhatCameBefore()
    {
        QTemporaryDir dir;
        test::writeBytes(dir.filePath("一般.txt"), test::settingsBytes({"abc", "705", "1", "1"}));
        Run run(dir.path());
        QCOMPARE(run.window->size(), QSize(Twips::toPixels(6395), Twips::toPixels(5060)));
    }

    void saveGeometry()
    {
        QTemporaryDir dir;
        Run run(dir.path());
        run.window->move(Twips::toPixels(900), Twips::toPixels(600));
        run.window->resize(Twips::toPixels(9000), Twips::toPixels(6000));
        run.release(run.window->settingsPane()->headerLabel(SettingsPane::SaveGeometryLabel));
        QCOMPARE(run.fakes.prompter.messages, QStringList{shellTexts::geometrySaved()});
        QCOMPARE(fileBytes(dir, "一般.txt"), QByteArray("600\r\n900\r\n6000\r\n9000\r\n\r\n"));

        run.window->showMaximized();
        QTRY_VERIFY(run.window->isMaximized());
        run.window->saveWindowGeometry();
        QCOMPARE(run.fakes.prompter.messages.last(), shellTexts::geometryRefusedWhileMaximized());
        QCOMPARE(fileBytes(dir, "一般.txt"), QByteArray("600\r\n900\r\n6000\r\n9000\r\n\r\n"));
    }

    void closingMaximizedWritesLastRunButNotGeometry()
    {
        QTemporaryDir dir;
        Run run(dir.path());
        const QByteArray geometry = fileBytes(dir, "一般.txt");
        QFile::remove(dir.filePath("前回.txt"));
        run.window->showMaximized();
        run.window->close();
        QCOMPARE(LineFile::fromBytes(fileBytes(dir, "前回.txt")).content().size(), 30);
        QCOMPARE(fileBytes(dir, "一般.txt"), geometry);
    }

    void tabsChooseThePanes()
    {
        QTemporaryDir dir;
        Run run(dir.path());
        run.release(run.window->tab(MainWindow::BrowserTab));
        QCOMPARE(run.window->paneVisibility(), (QList<bool>{false, true, false}));
        run.release(run.window->tab(MainWindow::SettingsTab));
        QCOMPARE(run.window->paneVisibility(), (QList<bool>{false, false, true}));
        QCOMPARE(run.window->currentTab(), int(MainWindow::SettingsTab));
        run.release(run.window->tab(MainWindow::AllPanesTab));
        QVERIFY(run.window->isAllPanes());
        QCOMPARE(run.window->paneVisibility(), (QList<bool>{true, true, true}));
        run.release(run.window->tab(MainWindow::SongListTab));
        QVERIFY(!run.window->isAllPanes());
        QCOMPARE(run.window->paneVisibility(), (QList<bool>{true, false, false}));
    }

    void swapTwiceGivesBackTheFirstArrangement()
    {
        QTemporaryDir dir;
        Run run(dir.path());
        run.window->applyAllPanesLayout();
        QWidget *songs = run.window->pane(PaneLayout::SongListPane);
        const QRect first = songs->geometry();
        ButtonLabel *swap = run.window->settingsPane()->headerLabel(SettingsPane::SwapLabel);
        run.release(swap);
        QVERIFY(run.window->isSwapped());
        QVERIFY(songs->geometry() != first);
        run.release(swap);
        QCOMPARE(songs->geometry(), first);
        run.window->close();
        QCOMPARE(LineFile::fromBytes(fileBytes(dir, "前回.txt")).cell(29), "False");
    }

    void unwritableSettingsFolderSaysSoOnceAndRuns()
    {
        QTemporaryDir dir;
        const QString blocked = dir.filePath("設定");
        test::writeBytes(blocked, "not a folder");
        Run run(blocked);
        QCOMPARE(run.fakes.prompter.messages,
                 QStringList{settingsTexts::settingsFolderNotWritable(blocked)});
        QCOMPARE(run.window->sizeInTwips(), QSize(12750, 8565));
        run.release(run.window->tab(MainWindow::SettingsTab));
        QVERIFY(run.window->settingsPane()->isVisible());
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
