// The colour scheme, the colour menu and its dialogs, and the font sizes, on the program's own
// main window: each slot read back from the element and property it colours, the file at first
// start and at exit, the colour-code dialog and the chooser driven as a user drives them.
#include "app/Program.h"
#include "appearance/Appearance.h"
#include "appearance/AppearanceTexts.h"
#include "appearance/ColourValue.h"
#include "appearance/ui/AppearanceUi.h"
#include "appearance/ui/ColourFontBlock.h"
#include "appearance/ui/ColourMenu.h"
#include "appearance/ui/ColourSchemeView.h"
#include "appearance/ui/FontSizeBarWidget.h"
#include "appearance/ui/ListFontDialog.h"
#include "browser/ui/BrowserPane.h"
#include "browser/ui/BrowserUi.h"
#include "collections/ui/BookmarkCollectionWindow.h"
#include "collections/ui/CollectionsUi.h"
#include "collections/ui/SongCollectionWindow.h"
#include "player/ui/PlayerUi.h"
#include "player/ui/SongListBox.h"
#include "settings/SettingsFolder.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/SettingsPane.h"
#include "support/FakeServices.h"
#include "support/TestFiles.h"
#include "widgets/ButtonLabel.h"
#include "widgets/ColourMode.h"
#include "widgets/Twips.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using namespace kaede;

namespace {

// Runs one program over a settings folder with fake services. The constructor builds the program
// and starts it up; the destructor closes its main window. A second Run over the same folder sees
// whatever the first one left in the files.
struct Run {
    explicit Run(const QString &folder) : settings(folder, folder, &fakes.prompter)
    {
        program = std::make_unique<Program>(settings, fakes.services);
        // The window pointer is kept so that `element` and the destructor can reach it directly.
        window = &program->window();
        program->startUp();
    }
    ~Run()
    {
        // The window is closed only if construction got as far as making the program.
        if (program)
            window->close();
    }
    // The element of the main window with this name (not one of a dialog over it).
    QWidget *element(const QString &name) const
    {
        // The window itself also counts, so `Form1` can be looked up like any child.
        if (window->objectName() == name)
            return window;
        for (QWidget *widget : window->findChildren<QWidget *>(name)) {
            // `findChildren` also returns widgets of dialogs parented to the window. Only widgets
            // whose top-level window is the main window are accepted.
            if (widget->window() == window)
                return widget;
        }
        return nullptr;
    }
    // This is the colour-mode tick box of the colour and font block.
    QCheckBox *colourModeBox() { return program->appearanceUi().block()->colourModeBox(); }
    // Colour setting as the user turns it on: the window maximized, the box ticked.
    void startColourMode()
    {
        // The box is shown only in the all-panes layout, so that layout is applied first.
        window->applyAllPanesLayout();
        QVERIFY(colourModeBox()->isVisible());
        clickColourModeBox();
        QVERIFY(program->colourMode().isOn());
    }
    void clickColourModeBox()
    {
        // The click lands 6 px from the box's left end, at mid-height.
        QTest::mouseClick(colourModeBox(), Qt::LeftButton, {},
                          QPoint(6, colourModeBox()->height() / 2));
    }
    QMenu *colourMenu() { return program->appearanceUi().colourMenu().menu(); }
    QStringList shownItems()
    {
        QStringList shown;
        for (QAction *action : colourMenu()->actions()) {
            // Only visible items are listed, so the result is what the user would see in the menu.
            if (action->isVisible())
                shown.append(action->text());
        }
        return shown;
    }
    void release(ButtonLabel *label)
    {
        // Without a position, QTest presses and releases at the widget's centre.
        QTest::mousePress(label, Qt::LeftButton);
        QTest::mouseRelease(label, Qt::LeftButton);
    }
    void rightPress(QWidget *widget)
    {
        // Press and release land at the same point on the same widget. This is the pair ColourMode
        // takes together once it has taken the press.
        QTest::mousePress(widget, Qt::RightButton, {}, QPoint(2, 2));
        QTest::mouseRelease(widget, Qt::RightButton, {}, QPoint(2, 2));
    }
    QString schemeLine(int slot) const
    {
        // This reads the colour file as written on disk, not the program's scheme in memory.
        return LineFile::fromBytes(test::readBytes(settings.filePath("色設定.txt"))).cell(slot);
    }

    // `settings` takes the prompter from `fakes`, and `program` takes both, so this order of
    // declaration is needed.
    test::FakeServices fakes;
    SettingsFolder settings;
    std::unique_ptr<Program> program;
    MainWindow *window = nullptr;
};

// Runs `act` on the modal dialog that the next step opens, once it is up.
void whenModalOpens(QObject *context, std::function<void(QWidget *)> act)
{
    // The step that opens the dialog blocks in the dialog's own modal loop. This 20 ms poll runs
    // inside that loop and acts once a modal widget is active. The timer is a child of `context`,
    // so it goes away with that object.
    auto *poll = new QTimer(context);
    QObject::connect(poll, &QTimer::timeout, context, [poll, act] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            poll->stop();
            // The timer is deleted later because this code runs inside its own timeout.
            poll->deleteLater();
            act(modal);
        }
    });
    poll->start(20);
}

void releaseLabel(QWidget *dialog, const QString &name)
{
    auto *label = dialog->findChild<ButtonLabel *>(name);
    // A failed check records the failure and leaves this helper without pressing anything.
    QVERIFY2(label, qPrintable(name));
    QTest::mousePress(label, Qt::LeftButton);
    QTest::mouseRelease(label, Qt::LeftButton);
}

// The colour as the element paints the property: text and list boxes their writing area, the
// rest with the roles Qt fills and writes them with.
QColor painted(const QWidget *element, const QString &property)
{
    // Line edits and item views paint their writing area with Base and Text. Other widgets use
    // their own background and foreground roles.
    const bool textArea = qobject_cast<const QLineEdit *>(element) ||
                          qobject_cast<const QAbstractItemView *>(element);
    const QPalette &palette = element->palette();
    if (property == "background")
        return palette.color(QPalette::Active,
                             textArea ? QPalette::Base : element->backgroundRole());
    // Any property other than "background", whether text or line, is read from the foreground.
    return palette.color(QPalette::Active, textArea ? QPalette::Text : element->foregroundRole());
}

// A colour of its own for every slot, so that any slot read from the wrong place shows.
QColor slotColour(int slot)
{
    // Because 37 and 360 share no factor, the hue differs for every slot below 360. Slot 0 gives
    // hue 0, saturation 120, value 80. Slot 1 gives 37, 220, 81. Slot 10 gives 10, 120, 90. Taking
    // `rgb()` drops the HSV form, so the result compares equal to the RGB colours read from
    // palettes.
    return QColor(QColor::fromHsv((slot * 37) % 360, 120 + slot % 2 * 100, 80 + slot).rgb());
}

} // namespace

// Each test that runs the program gives it a fresh temporary folder, so no test sees another's
// files.
class TestAppearance : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The slot table: which element each slot colours, and which property of it.
    void everySlotColoursItsElement_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<QStringList>("elements");
        QTest::addColumn<QString>("property");
        // This adds one row, named after its slot number.
        const auto row = [](int slot, const QStringList &elements, const char *property) {
            QTest::addRow("%d", slot) << slot << elements << QString::fromUtf8(property);
        };
        // These are the three copies of an element, suffixed _0, _1 and _2.
        const auto copies = [](const QString &name) {
            return QStringList{name + "_0", name + "_1", name + "_2"};
        };
        // The background goes at `slot` and the second property at `slot + 1`.
        const auto pair = [&row](int slot, const QStringList &elements, const char *second) {
            row(slot, elements, "background");
            row(slot + 1, elements, second);
        };
        pair(0, {"動作ラベル_0"}, "text");
        pair(2, {"動作ラベル_1"}, "text");
        pair(4, {"フォルダリストラベル"}, "text");
        pair(6, {"位置保存ラベル"}, "text");
        pair(8, {"初期化ボタン"}, "text");
        // Slot 10 colours the background of two elements, but its text slot, 11, colours only the
        // first one.
        row(10, {"下地ラベル", "Form1"}, "background");
        row(11, {"下地ラベル"}, "text");
        row(12, {"フレーム下地ラベル", "Frame1_0"}, "background");
        row(13, {"フレーム下地ラベル"}, "text");
        row(14, {"Frame3_0"}, "background");
        row(15, {"Frame3_1"}, "background");
        pair(16, {"色フォントラベル"}, "text");
        row(18, {"下敷き1"}, "background");
        row(19, {"下敷き2"}, "background");
        pair(20, {"Picture4"}, "line");
        pair(22, {"Picture2"}, "line");
        row(24, copies("Picture3"), "background");
        // Eight buttons of three copies each take slots 25 to 40. Then five labels take slots 41
        // to 50.
        int slot = 25;
        for (const char *button : {"上へボタン", "下へボタン", "再生ボタン", "一時停止ボタン",
                                   "停止ボタン", "前曲ボタン", "次曲ボタン", "今どこボタン"}) {
            pair(slot, copies(QString::fromUtf8(button)), "text");
            slot += 2;
        }
        for (const char *label :
             {"フルパスラベル", "アドレスボックス", "ホームラベル", "追加ラベル", "書換ラベル"}) {
            pair(slot, {QString::fromUtf8(label)}, "text");
            slot += 2;
        }
        row(51, {"Frame2"}, "background");
        slot = 52;
        // Thirteen check boxes take slots 52 to 77.
        for (const char *box :
             {"リストから起動チェッカ", "フォルダから起動チェッカ",
              "システムトレイから起動チェッカ", "通常再生チェッカ", "曲リピートチェッカ",
              "全曲リピートチェッカ", "ランダムチェッカ", "起動時レジュームするチェッカ",
              "レジ確認チェッカ", "レジュームしないチェッカ", "ドロップ時演奏開始チェッカ",
              "フォルダ名表示チェッカ", "色設定チェッカ"}) {
            pair(slot, {QString::fromUtf8(box)}, "text");
            slot += 2;
        }
        pair(78, {"Label1"}, "text");
        pair(80, {"サイズラベル"}, "text");
        pair(82, {"List1"}, "text");
        row(84, {"Frame1_1", "矢下ラベル"}, "background");
        row(85, {"Frame1_1"}, "text");
        pair(86, {"Frame1_2"}, "text");
        pair(88, {"フォルダは追加順チェッカ"}, "text");
        pair(90, {"タイマーラベル"}, "text");
        pair(92, {"矢印ラベル_0"}, "text");
        pair(94, {"矢印ラベル_1"}, "text");
        pair(96, {"Picture1"}, "line");
        // The six tab buttons take slots 98 to 109, which completes the 110 slots.
        for (int tab = 0; tab < 6; ++tab)
            pair(98 + 2 * tab, {QStringLiteral("タブボタン_%1").arg(tab)}, "text");
    }

    void everySlotColoursItsElement()
    {
        QFETCH(int, slot);
        QFETCH(QStringList, elements);
        QFETCH(QString, property);
        QTemporaryDir dir;
        QStringList lines;
        // Every one of the 110 lines gets its own slot's colour, in the stored form. Each row then
        // checks one slot, so any element coloured from a neighbouring slot fails.
        for (int i = 0; i < 110; ++i)
            lines.append(QString::number(ColourValue::fromColor(slotColour(i))));
        test::writeBytes(dir.filePath("色設定.txt"), test::settingsBytes(lines));
        // The program reads the prepared file while it starts.
        Run run(dir.path());
        for (const QString &name : elements) {
            QWidget *element = run.element(name);
            QVERIFY2(element, qPrintable(name));
            QCOMPARE(painted(element, property), slotColour(slot));
            // A style sheet of its own would paint over the palette, whatever it holds.
            QVERIFY2(element->styleSheet().isEmpty(), qPrintable(name));
            // A background only shows when the widget fills it.
            if (property == "background")
                QVERIFY(element->autoFillBackground());
        }
        // What the right click on the element picks is the slot of its background.
        if (property == "background" && slot != 10 && slot != 12 && slot != 84)
            QCOMPARE(ColourMode::baseSlot(run.element(elements.first())), slot);
    }

    // Deleting the file and starting gives the default colours in a new file of 110 lines.
    void theFirstStartWritesTheDefaults()
    {
        // An empty folder has no colour file, so this run is a first start.
        QTemporaryDir dir;
        Run run(dir.path());
        const QByteArray bytes = test::readBytes(dir.filePath("色設定.txt"));
        // The file holds 110 lines of content.
        QCOMPARE(LineFile::fromBytes(bytes).content().size(), 110);
        QVERIFY(bytes.startsWith("-2147483641\r\n"));
        // The last slot's "0" ends the content, followed by an empty line, with CR LF after each.
        QVERIFY(bytes.endsWith("0\r\n\r\n"));
        const QPalette desktop = ColourSchemeView::desktopPalette();
        // Slot 0's default is the desktop palette's WindowText colour, here used as a background.
        QCOMPARE(painted(run.element("動作ラベル_0"), "background"),
                 desktop.color(QPalette::WindowText));
        QCOMPARE(painted(run.element("タブボタン_0"), "background"),
                 desktop.color(QPalette::Button));
        // The tab strip's line defaults to plain green.
        QCOMPARE(painted(run.element("Picture1"), "line"), QColor(0, 255, 0));
    }

    // "&HFF&" typed in the code dialog colours the element red, stays as typed from slot 92 on
    // and is written as 255 before it.
    void aTypedCodeColoursTheElement_data()
    {
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("property");
        QTest::addColumn<QString>("written");
        // Slots 44 and 21 come before 92, so they are written as the number 255. Slots 92 and 97
        // keep the typed text. FF in the lowest byte is red, as 0x563412 for (0x12,0x34,0x56) also
        // shows.
        QTest::newRow("address box text")
            << "アドレスボックス" << appearanceTexts::textByCode() << 44 << "text"
            << "255";
        QTest::newRow("back arrow")
            << "矢印ラベル_0" << appearanceTexts::backgroundByCode() << 92 << "background"
            << "&HFF&";
        QTest::newRow("tab line") << "Picture1" << appearanceTexts::lineByCode() << 97 << "line"
                                  << "&HFF&";
        QTest::newRow("font bar line")
            << "Picture4" << appearanceTexts::lineByCode() << 21 << "line"
            << "255";
    }

    void aTypedCodeColoursTheElement()
    {
        QFETCH(QString, element);
        QFETCH(QString, item);
        QFETCH(int, slot);
        QFETCH(QString, property);
        QFETCH(QString, written);
        QTemporaryDir dir;
        {
            // The inner block closes the first run before the second one starts over the same
            // folder.
            Run run(dir.path());
            run.startColourMode();
            QWidget *target = run.element(element);
            // The right press on the element opens the colour menu for its slot.
            run.rightPress(target);
            QVERIFY(run.shownItems().contains(item));
            QAction *action = run.colourMenu()->findChild<QAction *>(item);
            QVERIFY(action);
            bool typed = false;
            // This is set up before `trigger`, because `trigger` blocks in the dialog's modal
            // loop.
            whenModalOpens(this, [&](QWidget *dialog) {
                QCOMPARE(dialog->objectName(), "Form3");
                QCOMPARE(dialog->windowTitle(), appearanceTexts::codeDialogCaption());
                auto *code = dialog->findChild<QLineEdit *>("Text1");
                code->selectAll();
                QTest::keyClicks(code, "&HFF&");
                releaseLabel(dialog, "OKボタン");
                typed = true;
            });
            // The popup is closed first, since the action is triggered directly rather than by
            // clicking the menu.
            run.colourMenu()->hide();
            action->trigger();
            // The lambda ran inside the modal loop, so by the time `trigger` returns the code has
            // been typed and OK has been released.
            QVERIFY(typed);
            QCOMPARE(painted(target, property), QColor(255, 0, 0));
            // In memory the scheme keeps the text as typed, whatever the slot.
            QCOMPARE(run.program->appearance().scheme().text(slot), "&HFF&");
        }
        {
            Run again(dir.path());
            // The file is read through the next run, so this checks what the first run wrote.
            QCOMPARE(again.schemeLine(slot), written);
            QCOMPARE(painted(again.element(element), property), QColor(255, 0, 0));
        }
    }

    // A word is refused with the message, the old code comes back and the dialog stays open.
    void aWordIsNotAColourCode()
    {
        QTemporaryDir dir;
        Run run(dir.path());
        run.startColourMode();
        run.rightPress(run.element("ホームラベル"));
        QAction *action =
            run.colourMenu()->findChild<QAction *>(appearanceTexts::backgroundByCode());
        bool stayedOpen = false;
        QString codeAfter;
        whenModalOpens(this, [&](QWidget *dialog) {
            auto *code = dialog->findChild<QLineEdit *>("Text1");
            // Japanese text holds no colour code at all.
            code->setText("あか");
            releaseLabel(dialog, "OKボタン");
            // This is read right after OK, while the dialog is still up.
            stayedOpen = dialog->isVisible();
            codeAfter = code->text();
            releaseLabel(dialog, "キャンセルボタン");
        });
        run.colourMenu()->hide();
        action->trigger();
        QVERIFY(stayedOpen);
        // The code shown before was slot 45's "0" (the background of ホームラベル), and it is put back.
        QCOMPARE(codeAfter, "0");
        // Exactly one message is shown.
        QCOMPARE(run.fakes.prompter.messages, QStringList{appearanceTexts::notAColourCode()});
        QCOMPARE(run.program->appearance().scheme().text(45), "0");
    }

    // Cancelling the colour chooser changes nothing, its custom colours neither.
    void cancellingTheChooserChangesNothing()
    {
        QTemporaryDir dir;
        Run run(dir.path());
        run.startColourMode();
        QWidget *list = run.element("List1");
        // Slot 82 is the background of `List1`. Its default file value, "0", paints black.
        const QColor before = painted(list, "background");
        run.rightPress(list);
        QAction *action =
            run.colourMenu()->findChild<QAction *>(appearanceTexts::backgroundByChooser());
        bool cancelled = false;
        whenModalOpens(this, [&](QWidget *dialog) {
            auto *chooser = qobject_cast<QColorDialog *>(dialog);
            QVERIFY(chooser);
            chooser->setCurrentColor(Qt::red);
            // The custom colour is changed inside the dialog. What is checked afterwards is the
            // program's own list, which stays as it was.
            QColorDialog::setCustomColor(0, Qt::green);
            chooser->reject();
            cancelled = true;
        });
        run.colourMenu()->hide();
        action->trigger();
        QVERIFY(cancelled);
        QCOMPARE(painted(list, "background"), before);
        QCOMPARE(run.program->appearance().scheme().text(82), "0");
        QCOMPARE(run.program->appearance().setting().customColours().at(0), QColor(Qt::black));
    }

    void theChooserSetsTheColour()
    {
        QTemporaryDir dir;
        Run run(dir.path());
        run.startColourMode();
        QWidget *button = run.element("再生ボタン_1");
        run.rightPress(button);
        QAction *action = run.colourMenu()->findChild<QAction *>(appearanceTexts::textByChooser());
        whenModalOpens(this, [&](QWidget *dialog) {
            auto *chooser = qobject_cast<QColorDialog *>(dialog);
            // (0x12,0x34,0x56) is stored as 0x563412: red in the lowest byte, blue in the highest.
            chooser->setCurrentColor(QColor(0x12, 0x34, 0x56));
            chooser->accept();
        });
        run.colourMenu()->hide();
        action->trigger();
        // 再生ボタン is the third button, so its background is slot 29 and its text slot 30.
        QCOMPARE(run.program->appearance().scheme().text(30), QString::number(0x563412));
        // All three copies share the slot, so all three change.
        for (const char *copy : {"再生ボタン_0", "再生ボタン_1", "再生ボタン_2"})
            QCOMPARE(painted(run.element(copy), "text"), QColor(0x12, 0x34, 0x56));
    }

    // The strip that holds the player buttons offers nothing; a button on it offers its two
    // colours.
    void theStripOffersNoItem()
    {
        QTemporaryDir dir;
        Run run(dir.path());
        run.startColourMode();
        QWidget *strip = run.element("Picture3_0");
        // The press lands near the strip's right end, away from its buttons, and is not followed
        // by a release.
        QTest::mousePress(strip, Qt::RightButton, {}, QPoint(strip->width() - 2, 2));
        QVERIFY(!run.colourMenu()->isVisible());
        QVERIFY(run.shownItems().isEmpty());
        run.rightPress(run.element("再生ボタン_0"));
        // The menu may appear only after the event has been handled, so the check retries.
        QTRY_VERIFY(run.colourMenu()->isVisible());
        QCOMPARE(run.shownItems(),
                 (QStringList{appearanceTexts::backgroundByChooser(),
                              appearanceTexts::backgroundByCode(), appearanceTexts::textByChooser(),
                              appearanceTexts::textByCode()}));
        run.colourMenu()->hide();
    }

    // In colour mode a right click colours instead of opening the element's own menu; the
    // arrows can be reached; a pane tab on a window that is not maximized ends colour setting.
    void colourModeComesAndGoes()
    {
        QTemporaryDir dir;
        Run run(dir.path());
        BrowserPane *pane = run.program->browserUi().pane();
        // With no history the back arrow is disabled. Colour mode enables both arrows so that they
        // can take right presses.
        QVERIFY(!pane->backArrow()->isEnabled());
        run.startColourMode();
        QVERIFY(pane->backArrow()->isEnabled());
        QVERIFY(pane->forwardArrow()->isEnabled());
        QVERIFY(run.element("位置保存ラベル")->isVisible());
        run.clickColourModeBox();
        QVERIFY(!run.program->colourMode().isOn());
        QVERIFY(!pane->backArrow()->isEnabled());
        QVERIFY(!pane->forwardArrow()->isEnabled());

        run.clickColourModeBox();
        QVERIFY(run.program->colourMode().isOn());
        // Leaving the maximized view through a tab ends colour mode and hides the box.
        ButtonLabel *songListTab = run.window->tab(MainWindow::SongListTab);
        QTest::mousePress(songListTab, Qt::LeftButton);
        QTest::mouseRelease(songListTab, Qt::LeftButton);
        QVERIFY(!run.window->isMaximizedView());
        QVERIFY(!run.colourModeBox()->isChecked());
        QVERIFY(!run.program->colourMode().isOn());
        QVERIFY(!run.colourModeBox()->isVisible());
    }

    // "色設定の初期化" and "全部初期化" give the defaults, written at once.
    void resetGivesTheDefaults_data()
    {
        QTest::addColumn<int>("item");
        QTest::newRow("colours") << int(MainWindow::ResetColours);
        QTest::newRow("everything") << int(MainWindow::ResetAll);
    }

    void resetGivesTheDefaults()
    {
        QFETCH(int, item);
        QTemporaryDir dir;
        Run run(dir.path());
        QAction *reset = run.window->resetAction(MainWindow::ResetItem(item));
        QVERIFY(reset->isEnabled());
        // Slot 82 is set to red in memory only, so the reset has something to undo.
        run.program->appearance().scheme().setSlotText(82, "&HFF&");
        QCOMPARE(painted(run.element("List1"), "background"), QColor(255, 0, 0));
        reset->trigger();
        QCOMPARE(painted(run.element("List1"), "background"), QColor(0, 0, 0));
        // The file is read without a restart, which shows the reset wrote it at once.
        QCOMPARE(run.schemeLine(82), "0");
        // No confirmation question is asked.
        QVERIFY(run.fakes.prompter.questions.isEmpty());
    }

    // A press on the font-size bar sizes the song list, the song's title and the sample; the size
    // and the bar's line come back at the next start.
    void theFontBarSizesTheSongList()
    {
        QTemporaryDir dir;
        {
            Run run(dir.path());
            // The settings tab shows the colour and font block.
            run.release(run.window->tab(MainWindow::SettingsTab));
            ColourFontBlock *block = run.program->appearanceUi().block();
            QCOMPARE(block->sizeLabel()->text(), "11");
            QCOMPARE(block->fontBar()->lineEnd(), 296.0);
            // 1500 twips is 100 px at 96 dpi.
            QTest::mousePress(block->fontBar(), Qt::LeftButton, {},
                              QPoint(Twips::toPixels(1500), 2));
            QCOMPARE(block->sizeLabel()->text(), "19");
            QCOMPARE(run.program->playerUi().listBox()->font().pointSize(), 19);
            QCOMPARE(run.program->playerUi().songLabel()->font().pointSize(), 19);
            QCOMPARE(run.window->settingsPane()->songSample()->font().pointSize(), 19);
            // The line's end is 1500 scaled by 1320/1420, about 1394.4.
            QCOMPARE(block->fontBar()->lineEnd(), 1320.0 * 1500 / 1420);
        }
        // The first run has closed, so this second start reads what it left.
        Run again(dir.path());
        QCOMPARE(again.program->appearanceUi().block()->sizeLabel()->text(), "19");
        QCOMPARE(again.program->playerUi().listBox()->font().pointSize(), 19);
        QCOMPARE(again.program->appearanceUi().block()->fontBar()->lineEnd(), 1320.0 * 1500 / 1420);
    }

    // The panes, the lists and the browser follow the window: every control of a pane lies
    // inside it and apart from the others, at several sizes, alone and in both all-panes
    // arrangements.
    void thePanesFollowTheWindow_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<QSize>("size");
        // The single-pane views are tried at three sizes, and the all-panes views only at the two
        // larger ones.
        for (const QSize size : {QSize(640, 480), QSize(850, 571), QSize(1280, 900)}) {
            for (const char *view : {"song list", "browser"})
                QTest::addRow("%s %dx%d", view, size.width(), size.height())
                    << QString::fromUtf8(view) << size;
        }
        for (const QSize size : {QSize(1280, 960), QSize(1920, 1080)}) {
            for (const char *view : {"all panes", "all panes swapped"})
                QTest::addRow("%s %dx%d", view, size.width(), size.height())
                    << QString::fromUtf8(view) << size;
        }
    }

    void thePanesFollowTheWindow()
    {
        QFETCH(QString, view);
        QFETCH(QSize, size);
        QTemporaryDir dir;
        Run run(dir.path());
        if (view.startsWith("all panes")) {
            // A fixed size keeps the window at exactly `size` when the all-panes layout is
            // applied.
            run.window->setFixedSize(size);
            run.window->applyAllPanesLayout();
            if (view.endsWith("swapped"))
                run.window->toggleSwap();
        } else {
            run.window->resize(size);
            run.release(run.window->tab(view == "browser" ? MainWindow::BrowserTab
                                                          : MainWindow::SongListTab));
        }
        // The platform may apply the size later, so the check retries until it matches.
        QTRY_COMPARE(run.window->size(), size);
        QStringList faults;
        // Faults are collected instead of failing at the first one, so the message lists every
        // control that is out of place. A hidden pane, such as the browser in the song list view,
        // is skipped.
        const auto check = [&](const QString &paneName, const QStringList &names) {
            QWidget *pane = run.element(paneName);
            if (!pane->isVisible())
                return;
            // `bottom()` and `right()` are the last pixel inside the rectangle, so being less than
            // the size means the pane ends inside the window.
            QVERIFY2(pane->geometry().bottom() < size.height() &&
                         pane->geometry().right() < size.width(),
                     qPrintable(paneName));
            QList<QWidget *> controls;
            for (const QString &name : names) {
                QWidget *control = run.element(name);
                QVERIFY2(control, qPrintable(name));
                // `mapTo` gives the control's position in the pane's coordinates, however deeply
                // the control is nested.
                const QRect inPane(control->mapTo(pane, QPoint(0, 0)), control->size());
                if (!pane->rect().contains(inPane) || control->width() <= 0 ||
                    control->height() <= 0)
                    faults << QStringLiteral("%1 at %2,%3 %4x%5 outside %6")
                                  .arg(name)
                                  .arg(inPane.x())
                                  .arg(inPane.y())
                                  .arg(inPane.width())
                                  .arg(inPane.height())
                                  .arg(paneName);
                // Each control is compared with every control checked before it, so every pair is
                // tested once.
                for (QWidget *other : controls) {
                    const QRect otherInPane(other->mapTo(pane, QPoint(0, 0)), other->size());
                    if (otherInPane.intersects(inPane))
                        faults << name + " over " + other->objectName();
                }
                controls.append(control);
            }
        };
        check("Frame1_0", {"List1", "Picture1", "Picture3_0", "曲名ラベル"});
        check("Frame1_1",
              {"IE1の枠", "矢下ラベル", "ホームラベル", "追加ラベル", "書換ラベル", "Picture3_1"});
        if (view.startsWith("all panes")) {
            // In the all-panes views the settings pane must overlap neither of the other panes,
            // and those two must not overlap each other.
            const QRect settings = run.element("Frame1_2")->geometry();
            for (const char *other : {"Frame1_0", "Frame1_1"}) {
                if (run.element(other)->geometry().intersects(settings))
                    faults << QString::fromUtf8(other) + " over the settings pane";
            }
            if (run.element("Frame1_0")->geometry().intersects(run.element("Frame1_1")->geometry()))
                faults << "song list over browser";
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(", ")));
    }

    // "フォント設定" of either collection window opens the list font dialog over it.
    void theCollectionWindowOpensTheListFontDialog_data()
    {
        QTest::addColumn<bool>("bookmarks");
        QTest::newRow("song lists") << false;
        QTest::newRow("bookmark lists") << true;
    }

    void theCollectionWindowOpensTheListFontDialog()
    {
        QFETCH(bool, bookmarks);
        QTemporaryDir dir;
        Run run(dir.path());
        CollectionsUi &ui = run.program->collectionsUi();
        // The bookmark window is opened by a call, while the song window opens from its tab.
        if (bookmarks)
            ui.openBookmarkCollectionLater();
        else
            run.release(run.window->tab(MainWindow::CollectionTab));
        QWidget *window = nullptr;
        // Opening is deferred, so the check retries. The assignment inside the condition keeps the
        // window once it exists.
        QTRY_VERIFY((window = bookmarks ? static_cast<QWidget *>(ui.bookmarkWindow())
                                        : static_cast<QWidget *>(ui.songWindow())) != nullptr);
        QTRY_VERIFY(window->isVisible());
        QAction *font = window->findChild<QAction *>("フォント設定");
        QVERIFY(font && font->isEnabled());
        QWidget *parent = nullptr;
        whenModalOpens(this, [&](QWidget *dialog) {
            // Only the list font dialog's parent is recorded. Any modal dialog is closed, so the
            // test never hangs in it.
            if (dialog->objectName() == "Fリストフォント")
                parent = dialog->parentWidget();
            dialog->close();
        });
        font->trigger();
        // The dialog can open after `trigger` returns, so the comparison retries.
        QTRY_COMPARE(parent, window);
    }

    // The list font dialog starts at the size of the window's first list; cancel changes
    // nothing, OK sizes both lists and the text box.
    void theListFontDialogSizesTheCollectionWindow()
    {
        // The window is built by hand with the object names the dialog looks for. No program is
        // run.
        QWidget songs;
        auto *list1 = new QListWidget(&songs);
        list1->setObjectName("List1");
        auto *list2 = new QListWidget(&songs);
        list2->setObjectName("List2");
        auto *text1 = new QLineEdit(&songs);
        text1->setObjectName("Text1");
        for (QWidget *widget : std::initializer_list<QWidget *>{list1, list2, text1}) {
            QFont font = widget->font();
            font.setPointSize(11);
            widget->setFont(font);
        }
        QWidget bookmarks;
        // While `songs` is hidden the target is the bookmark window. Once `songs` is shown, it
        // becomes the target.
        QCOMPARE(ListFontDialog::targetOf(&songs, &bookmarks), &bookmarks);
        songs.show();
        QCOMPARE(ListFontDialog::targetOf(&songs, &bookmarks), &songs);
        {
            ListFontDialog dialog(&songs);
            QCOMPARE(dialog.windowTitle(), appearanceTexts::listFontCaption());
            // The bar starts at 11, the first list's size.
            QCOMPARE(dialog.sizeBar()->value(), 11);
            dialog.sizeBar()->setValue(20);
            // The sample follows the bar before OK is pressed.
            QCOMPARE(dialog.sample()->font().pointSize(), 20);
            // Cancel leaves the lists at 11. The block's end then destroys this dialog before the
            // next one is made.
            QTest::mouseClick(dialog.cancelButton(), Qt::LeftButton);
            QCOMPARE(list1->font().pointSize(), 11);
        }
        ListFontDialog dialog(&songs);
        dialog.sizeBar()->setValue(14);
        QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
        // OK applies the size to both lists and to the text box.
        for (QWidget *widget : std::initializer_list<QWidget *>{list1, list2, text1})
            QCOMPARE(widget->font().pointSize(), 14);
    }
};

// With the widgets module in use, this main builds a QApplication, which the widget tests need.
QTEST_MAIN(TestAppearance)
#include "tst_appearance.moc"
