/*
 * Drives the whole program through its main window, each test against a fresh temporary settings
 * folder, and checks what lands on disk and on screen. Run builds the fakes, the settings folder
 * and the program in that order and starts the program up. Closing the window, whether in a test
 * or in Run's destructor, writes 前回.txt. First start-up writes default geometry to 一般.txt, and the
 * save-geometry label rewrites it. OpenedOver opens one dialog over the window together with the
 * objects it borrows. captions collects the visible one-line captions that the colour and layout
 * tests measure.
 */
#include "app/Program.h"
#include "browser/Browser.h"
#include "browser/BrowserComponent.h"
#include "browser/BrowserPaneController.h"
#include "browser/LinkPatrol.h"
#include "browser/PageSourceDialogSize.h"
#include "browser/RegistrationListEditor.h"
#include "browser/SearchOptions.h"
#include "browser/ui/BrowserPane.h"
#include "browser/ui/BrowserUi.h"
#include "browser/ui/EmbedSettingsDialog.h"
#include "browser/ui/LinkCollectionDialog.h"
#include "browser/ui/PageSourceDialog.h"
#include "browser/ui/RegisterPageDialog.h"
#include "browser/ui/RegistrationOrderDialog.h"
#include "browser/ui/RenameEntryDialog.h"
#include "browser/ui/WebSearchDialog.h"
#include "player/ui/PlayerButtonsRow.h"
#include "player/ui/PlayerUi.h"
#include "settings/SettingsFolder.h"
#include "settings/SettingsTexts.h"
#include "shell/ShellTexts.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/SettingsPane.h"
#include "shell/ui/TabMenus.h"
#include "support/FakeServices.h"
#include "support/TestFiles.h"
#include "widgets/ButtonLabel.h"
#include "widgets/Twips.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace kaede;

namespace {

// One run of the program over a settings folder: a window that has started up.
struct Run {
    // fakes is declared first, so its prompter exists when settings is initialised with a pointer
    // to it. The program is made in the body, once settings exists.
    explicit Run(const QString &folder) : settings(folder, folder, &fakes.prompter)
    {
        program = std::make_unique<Program>(settings, fakes.services);
        window = &program->window();
        program->startUp();
    }
    ~Run()
    {
        // A test that resets program itself has already closed the window. Otherwise closing here
        // writes the last-run file before the members are destroyed in reverse order: program
        // before settings and fakes.
        if (program)
            window->close();
    }
    QCheckBox *box(OptionGroups::Box which) { return window->settingsPane()->checkBox(which); }
    // A press followed by a release of the left button, the way tab and header labels are clicked
    // throughout these tests.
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

// A dialog of the browser or a message box, opened over the main window as the program opens it,
// with what it works on.
struct OpenedOver {
    // editor and size are members because the dialogs are given them and must not outlive them.
    // dialog is declared last, so it is destroyed first.
    OpenedOver(Run &run, const QString &which)
        : editor(run.program->browser().registrations(), run.fakes.beeper),
          size(PageSourceDialogSize::load(run.settings))
    {
        Browser &browser = run.program->browser();
        RegistrationList &list = browser.registrations();
        Services &services = run.fakes.services;
        MainWindow *window = run.window;
        // Each name picks one dialog. Any other name, such as the "message" row, gives an
        // information box with the geometry-saved text.
        if (which == "Form7")
            dialog = std::make_unique<RegisterPageDialog>(run.settings, services, "名前", window);
        else if (which == "Form4")
            dialog = std::make_unique<RegistrationOrderDialog>(list, services, window);
        else if (which == "Form8")
            dialog = std::make_unique<RenameEntryDialog>(editor, 0, "名前", services, window);
        else if (which == "Form5")
            dialog =
                std::make_unique<PageSourceDialog>(run.program->lastRun(), browser.embed(), list,
                                                   run.settings, size, services, nullptr, window);
        else if (which == "Fウエブ検索")
            dialog =
                std::make_unique<WebSearchDialog>(run.settings, searchOptions, services,
                                                  WebSearchForm::Sources{}, std::nullopt, window);
        else if (which == "Fリンク集")
            dialog = std::make_unique<LinkCollectionDialog>(
                run.program->browserUi().linkPatrol().links(), window);
        else if (which == "Fユニコ設定")
            dialog = std::make_unique<EmbedSettingsDialog>(browser.embed(), run.settings, services,
                                                           window);
        else
            dialog =
                std::make_unique<QMessageBox>(QMessageBox::Information, "Kaede",
                                              shellTexts::geometrySaved(), QMessageBox::Ok, window);
        // Shown without exec, so the test goes on while the dialog is open.
        dialog->show();
    }

    RegistrationListEditor editor;
    PageSourceDialogSize size;
    SearchOptions searchOptions;
    std::unique_ptr<QWidget> dialog;
};

double lightness(const QColor &colour)
{
    // HSL lightness runs from 0 for black to 1 for white, so a caption's ink and its background
    // compare on one scale.
    return colour.toHsl().lightnessF();
}

// The visible captions of a window that cannot wrap: labels, check boxes, option buttons.
QList<QWidget *> captions(QWidget *window)
{
    QList<QWidget *> found;
    // findChildren searches all descendants, not only direct children; hidden widgets are skipped.
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (!widget->isVisible())
            continue;
        auto *label = qobject_cast<QLabel *>(widget);
        auto *button = qobject_cast<QAbstractButton *>(widget);
        // Word-wrapping labels are left out because they can take more lines instead of being cut.
        // Buttons count whenever they have text.
        if ((label && !label->wordWrap() && !label->text().isEmpty()) ||
            (button && !button->text().isEmpty()))
            found.append(widget);
    }
    return found;
}

} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void firstStartWritesTheDefaults()
    {
        QTemporaryDir dir;
        Run run(dir.path());
        // The lines are top, left, height and width in twips, as the next checks show: 705 becomes
        // x, 465 becomes y, and the size is 12750 by 8565.
        QCOMPARE(fileBytes(dir, "一般.txt"), QByteArray("465\r\n705\r\n8565\r\n12750\r\n\r\n"));
        const LineFile lastRun = LineFile::fromBytes(fileBytes(dir, "前回.txt"));
        // The last-run file holds 30 cells, the last of them False.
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
            // Inside this scope the window is closed and the program reset by hand, so Run's
            // destructor closes nothing. saved is then exactly what that close wrote.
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
        // These are the first ten cells after the three clicks. A restart must read them back and,
        // when closed again, write the same bytes.
        QCOMPARE(lines.mid(0, 10), (QStringList{"1", "0", "0", "0", "1", "1", "0", "0", "0", "1"}));
        Run again(dir.path());
        QVERIFY(again.box(OptionGroups::Random)->isChecked());
        QVERIFY(again.box(OptionGroups::NeverResume)->isChecked());
        // Each click toggled a box, so ShowFolderNames, which comes back unchecked, had started
        // checked.
        QVERIFY(!again.box(OptionGroups::ShowFolderNames)->isChecked());
        again.window->close();
        QCOMPARE(fileBytes(dir, "前回.txt"), saved);
    }

    void badGeometryLineKeepsWhatCameBefore()
    {
        QTemporaryDir dir;
        // Only the top line is not a number. The size comes out as the start size of 6395 by 5060
        // twips.
        test::writeBytes(dir.filePath("一般.txt"), test::settingsBytes({"abc", "705", "1", "1"}));
        Run run(dir.path());
        QCOMPARE(run.window->size(), QSize(Twips::toPixels(6395), Twips::toPixels(5060)));
    }

    void saveGeometry()
    {
        QTemporaryDir dir;
        Run run(dir.path());
        // Moved to 900, 600 and sized 9000 by 6000 twips, which the file must hold as 600, 900,
        // 6000, 9000: top, left, height, width.
        run.window->move(Twips::toPixels(900), Twips::toPixels(600));
        run.window->resize(Twips::toPixels(9000), Twips::toPixels(6000));
        run.release(run.window->settingsPane()->headerLabel(SettingsPane::SaveGeometryLabel));
        QCOMPARE(run.fakes.prompter.messages, QStringList{shellTexts::geometrySaved()});
        QCOMPARE(fileBytes(dir, "一般.txt"), QByteArray("600\r\n900\r\n6000\r\n9000\r\n\r\n"));

        // While maximized, saving is refused with a message and the file keeps the previous
        // values.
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
        // Removed first, so the file found after close can only have come from the close.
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
        // paneVisibility lists the song list, browser and settings panes in that order.
        QCOMPARE(run.window->paneVisibility(), (QList<bool>{false, true, false}));
        run.release(run.window->tab(MainWindow::SettingsTab));
        QCOMPARE(run.window->paneVisibility(), (QList<bool>{false, false, true}));
        QCOMPARE(run.window->currentTab(), int(MainWindow::SettingsTab));
        // The all-panes tab shows all three panes, and a single-pane tab leaves that mode again.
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
        // All panes are laid out first, so the swap has panes in place to move.
        run.window->applyAllPanesLayout();
        QWidget *songs = run.window->pane(PaneLayout::SongListPane);
        const QRect first = songs->geometry();
        ButtonLabel *swap = run.window->settingsPane()->headerLabel(SettingsPane::SwapLabel);
        run.release(swap);
        QVERIFY(run.window->isSwapped());
        QVERIFY(songs->geometry() != first);
        run.release(swap);
        // A second swap puts the song list back in exactly its first rectangle. On close, the 30th
        // cell of 前回.txt reads False.
        QCOMPARE(songs->geometry(), first);
        run.window->close();
        QCOMPARE(LineFile::fromBytes(fileBytes(dir, "前回.txt")).cell(29), "False");
    }

    // The main window's colours are its own: every dialog and message box opened over it is read
    // in its own colours, dark text on the light background they have.
    void dialogsOverTheWindowKeepTheirColours_data()
    {
        QTest::addColumn<QString>("which");
        for (const char *which : {"Form7", "Form4", "Form8", "Form5", "Fユニコ設定", "Fウエブ検索",
                                  "Fリンク集", "message"})
            QTest::newRow(which) << QString::fromUtf8(which);
    }

    void dialogsOverTheWindowKeepTheirColours()
    {
        QFETCH(QString, which);
        QTemporaryDir dir;
        Run run(dir.path());
        // One registration, so dialogs that work on the list, such as renaming entry 0, have an
        // entry.
        run.program->browser().registrations().setEntries({{"/a", "a"}});
        const OpenedOver opened(run, which);
        const QColor background = opened.dialog->palette().color(QPalette::Window);
        QList<QWidget *> texts = captions(opened.dialog.get());
        // captions does not collect group boxes, so titled frames are added here.
        for (QGroupBox *frame : opened.dialog->findChildren<QGroupBox *>()) {
            if (!frame->title().isEmpty())
                texts.append(frame);
        }
        QVERIFY(!texts.isEmpty());
        for (QWidget *text : texts) {
            const QColor ink = text->palette().color(QPalette::WindowText);
            // Ink and background must differ by more than half the lightness scale, as dark on
            // light does. The message names the widget and both colours.
            QVERIFY2(
                std::abs(lightness(ink) - lightness(background)) > 0.5,
                qPrintable(text->objectName() + ": " + ink.name() + " on " + background.name()));
        }
    }

    void aDisabledBrowserArrowLooksDisabled()
    {
        QTemporaryDir dir;
        Run run(dir.path());
        ButtonLabel *back = run.program->browserUi().pane()->backArrow();
        QVERIFY(!back->isEnabled()); // nothing to go back to yet
        const QColor disabled = back->palette().color(QPalette::WindowText);
        // Enabling it by hand gives the ink to compare with. The enabled ink must be more than 0.3
        // lighter than the disabled one.
        back->setEnabled(true);
        const QColor enabled = back->palette().color(QPalette::WindowText);
        QVERIFY2(lightness(enabled) - lightness(disabled) > 0.3,
                 qPrintable(enabled.name() + " / " + disabled.name()));
    }

    // At the default font, no caption is cut off by its own box or by what holds it.
    void everyCaptionIsWhole_data()
    {
        QTest::addColumn<QString>("view");
        for (const char *view :
             {"settings pane", "all panes", "Form7", "Form4", "Form8", "Form5", "Fユニコ設定"})
            QTest::newRow(view) << QString::fromUtf8(view);
    }

    void everyCaptionIsWhole()
    {
        QFETCH(QString, view);
        QTemporaryDir dir;
        Run run(dir.path());
        // For a dialog, the OpenedOver must stay alive until the checks end, so it is kept here.
        std::unique_ptr<OpenedOver> opened;
        QWidget *shown = run.window;
        if (view == "settings pane")
            run.release(run.window->tab(MainWindow::SettingsTab));
        else if (view == "all panes")
            run.release(run.window->tab(MainWindow::AllPanesTab));
        else
            shown = (opened = std::make_unique<OpenedOver>(run, view))->dialog.get();
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        QStringList cut;
        const QList<QWidget *> all = captions(shown);
        for (QWidget *caption : all) {
            // Geometries are relative to the parent, so only captions that share a parent are
            // compared for overlap.
            const bool overlapped = std::any_of(all.begin(), all.end(), [caption](QWidget *other) {
                return other != caption && other->parentWidget() == caption->parentWidget() &&
                       other->geometry().intersects(caption->geometry());
            });
            // A caption counts as cut when it is narrower than its size hint, overlaps a sibling
            // caption, or reaches outside its parent's rectangle.
            if (caption->width() < caption->sizeHint().width() || overlapped ||
                !caption->parentWidget()->rect().contains(caption->geometry()))
                cut.append(QStringLiteral("%1 (%2 of %3 wide%4)")
                               .arg(caption->objectName())
                               .arg(caption->width())
                               .arg(caption->sizeHint().width())
                               .arg(overlapped ? ", overlapped" : ""));
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(", ")));
    }

    // "<<" and ">>" side by side must not read as one "<<>>": the captions of neighbouring player
    // buttons keep clearly apart, wider than the glyphs of one caption are.
    void neighbouringPlayerButtonsStayApart()
    {
        QTemporaryDir dir;
        Run run(dir.path());
        // All three button rows are checked.
        for (int index = 0; index < 3; ++index) {
            PlayerButtonsRow *row = run.program->playerUi().buttonsRow(index);
            // Where the ink of a centred caption is.
            const auto textSpan = [](const ButtonLabel *label) {
                const QString text = label->text().trimmed();
                const QFontMetrics metrics = label->fontMetrics();
                // The text is taken as centred. A 40-pixel label at x 100 with a 20-pixel advance
                // starts its text at 110.
                const int start =
                    label->x() + (label->width() - metrics.horizontalAdvance(text)) / 2;
                // The tight box is relative to that start: ink from 1 to 18 gives a span of 111 to
                // 128.
                const QRect ink = metrics.tightBoundingRect(text);
                return std::make_pair(start + ink.left(), start + ink.right());
            };
            for (int b = 0; b + 1 < PlayerButtonsRow::ButtonCount; ++b) {
                const ButtonLabel *left = row->button(PlayerButtonsRow::Button(b));
                const ButtonLabel *right = row->button(PlayerButtonsRow::Button(b + 1));
                // A pair containing a hidden button is skipped, and the buttons on either side of
                // it are not compared with each other.
                if (!left->isVisibleTo(row) || !right->isVisibleTo(row))
                    continue;
                const int gap = textSpan(right).first - textSpan(left).second;
                // The right caption's ink must start at least 6 pixels after the left caption's
                // ink ends.
                QVERIFY2(gap >= 6,
                         qPrintable(QStringLiteral("%1 %2: %3")
                                        .arg(left->text(), right->text(), QString::number(gap))));
            }
        }
    }

    // Where no window manager maximizes, the all-panes view takes the screen itself; a pane
    // tab gives it back, and so does the restore button of a window manager: the normal window
    // shows one pane again.
    void allPanesAndBackRestoresTheWindow_data()
    {
        QTest::addColumn<bool>("byRestoreButton");
        QTest::newRow("song list tab") << false;
        QTest::newRow("restore button") << true;
    }
    void allPanesAndBackRestoresTheWindow()
    {
        QFETCH(bool, byRestoreButton);
        QTemporaryDir dir;
        Run run(dir.path());
        // The all-panes view changes the window's geometry; before is what must come back.
        const QRect before = run.window->geometry();
        run.release(run.window->tab(MainWindow::AllPanesTab));
        QTRY_VERIFY(run.window->geometry() != before);
        if (byRestoreButton) {
            // The tests' display has no window manager: the state one would report is set here.
            run.window->setWindowState(Qt::WindowMaximized);
            // showNormal from the maximized state stands in here for a window manager's restore
            // button.
            run.window->showNormal();
        } else
            run.release(run.window->tab(MainWindow::SongListTab));
        QTRY_COMPARE(run.window->geometry(), before);
        QVERIFY(!run.window->isAllPanes());
        QCOMPARE(run.window->paneVisibility(), (QList<bool>{true, false, false}));
    }

    void oneOfThePanesMaximizedFromTheAllPanesTabMenu()
    {
        QTemporaryDir dir;
        Run run(dir.path());
        const QRect before = run.window->geometry();
        // A right press opens the all-panes tab's menu. It is hidden before its actions are
        // triggered directly.
        QTest::mousePress(run.window->tab(MainWindow::AllPanesTab), Qt::RightButton);
        QMenu *menu = run.window->tabMenus().allPanesTabMenu();
        QTRY_VERIFY(menu->isVisible());
        menu->hide();
        menu->actions().at(1)->trigger(); // "ブラウザのみで最大化"
        QCOMPARE(run.window->paneVisibility(), (QList<bool>{false, true, false}));
        QVERIFY(!run.window->isAllPanes());
        // Maximizing one pane fills the screen's available area.
        QTRY_COMPARE(run.window->geometry().size(),
                     run.window->screen()->availableGeometry().size());
        menu->actions().at(0)->trigger(); // "曲リストのみで最大化"
        QCOMPARE(run.window->paneVisibility(), (QList<bool>{true, false, false}));
        // A pane tab then gives back the window's original geometry.
        run.release(run.window->tab(MainWindow::SettingsTab));
        QTRY_COMPARE(run.window->geometry(), before);
    }

    void anyGeometryKeepsTheWindowOnScreen_data()
    {
        QTest::addColumn<QString>("value");
        // The extremes of a 32-bit int and the values around zero, each written to all four
        // geometry lines.
        QTest::newRow("largest") << "2147483647";
        QTest::newRow("zero") << "0";
        QTest::newRow("minus one") << "-1";
        QTest::newRow("smallest") << "-2147483648";
    }

    void anyGeometryKeepsTheWindowOnScreen()
    {
        QFETCH(QString, value);
        QTemporaryDir dir;
        test::writeBytes(dir.filePath("一般.txt"),
                         test::settingsBytes({value, value, value, value}));
        Run run(dir.path());
        const QRect screen = run.window->screen()->availableGeometry();
        // Whatever the values, the window lies inside the screen's available area.
        QVERIFY(screen.contains(run.window->geometry()));
        // At least the size of the window at start, which holds a pane whole.
        QVERIFY(run.window->width() >= Twips::toPixels(6395));
        QVERIFY(run.window->height() >= Twips::toPixels(5060));
        QVERIFY(QTest::qWaitForWindowExposed(run.window));
    }

    void unwritableSettingsFolderSaysSoOnceAndRuns()
    {
        QTemporaryDir dir;
        const QString blocked = dir.filePath("設定");
        // A file sits where the settings folder should be, so the folder cannot be made or
        // written.
        test::writeBytes(blocked, "not a folder");
        Run run(blocked);
        // There is exactly one message. The window still starts at the default 12750 by 8565
        // twips, and the settings pane still shows.
        QCOMPARE(run.fakes.prompter.messages,
                 QStringList{settingsTexts::settingsFolderNotWritable(blocked)});
        QCOMPARE(run.window->sizeInTwips(), QSize(12750, 8565));
        run.release(run.window->tab(MainWindow::SettingsTab));
        QVERIFY(run.window->settingsPane()->isVisible());
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
