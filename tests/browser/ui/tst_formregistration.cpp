// The registration windows: the register dialog, the list editing window and its rename dialog,
// the player settings window and the page source settings window with a recording browser.

#include "browser/PageSourceDialogSize.h"
#include "browser/tst_registration_fakebrowser.h"
#include "browser/tst_registration_support.h"
#include "browser/ui/EmbedSettingsDialog.h"
#include "browser/ui/PageSourceDialog.h"
#include "browser/ui/RegisterPageDialog.h"
#include "browser/ui/RegistrationDialogs.h"
#include "browser/ui/RegistrationOrderDialog.h"
#include "browser/ui/RenameEntryDialog.h"
#include "browser/ui/tst_form_support.h"
#include "widgets/Twips.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>

using namespace kaede;
using namespace kaede::test;
namespace rtexts = kaede::browserTexts::registration;

namespace {

// The registration list with its windows, as the main window wires them.
struct FormBed : RegistrationBed {
    // Parent for the registration windows, in the place of the main window.
    QWidget mainWindow;
    // Set by the factory each time a preview browser is made, so a test can reach the latest one.
    FakeBrowser *lastPreview = nullptr;
    // Declared after mainWindow and lastPreview, so both exist when the windows are wired; the
    // factory makes a FakeBrowser with the given parent and notes it before handing over
    // ownership.
    RegistrationDialogs dialogs{
        {&mainWindow, *list, lastRun, embed, settings, fakes.services, [this](QWidget *parent) {
             auto browser = std::make_unique<FakeBrowser>(parent);
             lastPreview = browser.get();
             return std::unique_ptr<BrowserComponent>(std::move(browser));
         }}};

    // The player settings are read from the settings folder before any window uses them.
    FormBed() { embed.load(settings); }
};

// The item texts in row order, as the list shows them.
QStringList listLines(QListWidget *list)
{
    QStringList lines;
    for (int i = 0; i < list->count(); ++i)
        lines.append(list->item(i)->text());
    return lines;
}

} // namespace

class TestFormRegistration : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The register dialog.

    void registerDialogConfirmsTheProposedName()
    {
        FormBed bed;
        // The proposed name loses its trailing line break in the name box.
        RegisterPageDialog dialog(bed.settings, bed.fakes.services, "Kaede\r\n");
        dialog.show();
        QCOMPARE(dialog.objectName(), "Form7");
        QCOMPARE(dialog.windowTitle(), rtexts::registerPage::caption());
        QCOMPARE(child<QLineEdit>(&dialog, "Text1")->text(), "Kaede");
        QVERIFY(child<QCheckBox>(&dialog, "Check1")->isChecked());
        QVERIFY(!child<QCheckBox>(&dialog, "Check2")->isChecked());
        // Opening the dialog moves the pointer once, to the centre of OK in screen coordinates.
        QCOMPARE(bed.fakes.pointer.moves.size(), 1); // onto OK
        auto *ok = child<ButtonLabel>(&dialog, "Label3");
        QCOMPARE(bed.fakes.pointer.moves.first(), ok->mapToGlobal(ok->rect().center()));

        bed.fakes.clipboard.content = "Pasted\r\n";
        // Label1 pastes the clipboard, again without the trailing line break.
        clickLabel(child<ButtonLabel>(&dialog, "Label1"));
        QCOMPARE(child<QLineEdit>(&dialog, "Text1")->text(), "Pasted");
        child<QCheckBox>(&dialog, "Check2")->click();
        clickLabel(ok);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!dialog.choice().cancelled);
        QCOMPARE(dialog.choice().name, "Pasted");
        QVERIFY(dialog.choice().toRegistrationList && dialog.choice().toBookmarks);
        // After OK with both boxes ticked the conditions file holds these CRLF-ended lines and a
        // final empty line.
        QCOMPARE(bed.fileBytes(rtexts::conditionsFile()), QByteArray("1\r\n1\r\n\r\n"));
    }

    void registerDialogWithBothBoxesClearActsAsCancel()
    {
        FormBed bed;
        RegisterPageDialog dialog(bed.settings, bed.fakes.services, "x");
        dialog.show();
        // Unticking the only ticked box leaves neither ticked; OK then rejects the dialog and
        // reports it cancelled, and the conditions file is still written.
        child<QCheckBox>(&dialog, "Check1")->click();
        clickLabel(child<ButtonLabel>(&dialog, "Label3"));
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(dialog.choice().cancelled);
        QCOMPARE(bed.fileBytes(rtexts::conditionsFile()), QByteArray("1\r\n0\r\n\r\n"));
    }

    void registeringThePageShownTwiceShowsTheMessage()
    {
        FormBed bed;
        for (int i = 0; i < 2; ++i) {
            // The answer is armed before the call, because registerCurrentPage does not return
            // until the modal dialog closes.
            answerModal("Form7", [](QDialog *d) { clickLabel(child<ButtonLabel>(d, "Label3")); });
            bed.dialogs.registerCurrentPage("https://example.org/", "Example");
        }
        // The second registration of the same address adds nothing and shows the
        // already-registered message once.
        QCOMPARE(bed.list->entries(),
                 (QList<RegistrationEntry>{{"https://example.org/", "Example"}}));
        QCOMPARE(bed.fakes.prompter.messages, QStringList{rtexts::pageAlreadyRegistered()});
    }

    void aDroppedSongRegistersItsFolder()
    {
        FormBed bed;
        // A song inside a folder named Music is dropped: the dialog proposes the folder's name,
        // and the folder, not the song, is registered.
        const QString folder = QDir(bed.dir.path()).filePath("Music");
        QDir().mkpath(folder);
        writeBytes(folder + "/song.mp3", "ID3");
        QString proposed;
        answerModal("Form7", [&proposed](QDialog *d) {
            proposed = child<QLineEdit>(d, "Text1")->text();
            clickLabel(child<ButtonLabel>(d, "Label3"));
        });
        bed.dialogs.registerDroppedPaths({folder + "/song.mp3"});
        QCOMPARE(proposed, "Music");
        QCOMPARE(bed.list->entries(), (QList<RegistrationEntry>{{folder, "Music"}}));
    }

    // The list editing window.

    void orderWindowShowsNamesOrFullPathsAndTheCount()
    {
        FormBed bed;
        bed.list->setEntries({{"/a", "Alpha"}, {"/b", "Beta"}});
        RegistrationOrderDialog dialog(*bed.list, bed.fakes.services);
        dialog.show();
        auto *list = child<QListWidget>(&dialog, "List1");
        // Several rows can be selected at once.
        QCOMPARE(list->selectionMode(), QAbstractItemView::ExtendedSelection);
        QCOMPARE(listLines(list), (QStringList{"Alpha", "Beta"}));
        QCOMPARE(child<QLabel>(&dialog, "件数ラベル")->text(), rtexts::countText(2));
        child<QCheckBox>(&dialog, "フルパス表示チェッカ")->click();
        // With full paths ticked the lines show addresses instead of names.
        QCOMPARE(listLines(list), (QStringList{"/a", "/b"}));
        bed.list->clear(); // a change from elsewhere refills the window
        QCOMPARE(list->count(), 0);
        // The count follows the refill, down to zero.
        QCOMPARE(child<QLabel>(&dialog, "件数ラベル")->text(), rtexts::countText(0));
    }

    void arrowButtonsMoveTheSelectionAndADoubleClickRepeats()
    {
        FormBed bed;
        // numberedEntries gives names "site 0" upward and addresses "/sites/0" upward; row 7 is
        // the last of eight.
        bed.list->setEntries(numberedEntries(8));
        RegistrationOrderDialog dialog(*bed.list, bed.fakes.services);
        dialog.show();
        dialog.selectRows({7});
        // The up button moves the selected entry one row, and the selection follows it to row 6.
        clickLabel(child<ButtonLabel>(&dialog, "上へボタン"));
        QCOMPARE(dialog.selectedRows(), QList<int>{6});
        QCOMPARE(bed.list->entries().at(6).name, "site 7");
        auto *down = child<ButtonLabel>(&dialog, "下へボタン");
        dialog.selectRows({0});
        // A double click as the mouse gives it: each release moves once, the double click three
        // more times.
        const QPoint centre = down->rect().center();
        QTest::mouseClick(down, Qt::LeftButton, Qt::NoModifier, centre);
        QTest::mouseDClick(down, Qt::LeftButton, Qt::NoModifier, centre);
        QTest::mouseRelease(down, Qt::LeftButton, Qt::NoModifier, centre);
        // From row 0 the moves end at row 5, carrying "site 0" with them, with no beep.
        QCOMPARE(dialog.selectedRows(), QList<int>{5});
        QCOMPARE(bed.list->entries().at(5).name, "site 0");
        QCOMPARE(bed.fakes.beeper.count, 0);
        // The list reread from the settings folder has the same order, so the moves were saved.
        QCOMPARE(bed.reloaded()->entries().at(5).name, "site 0");
    }

    void deletingWithNothingSelectedBeeps()
    {
        FormBed bed;
        bed.list->setEntries(numberedEntries(3));
        RegistrationOrderDialog dialog(*bed.list, bed.fakes.services);
        dialog.show();
        // With nothing selected the delete button only beeps and the list keeps its three entries.
        clickLabel(child<ButtonLabel>(&dialog, "削除ボタン"));
        QCOMPARE(bed.fakes.beeper.count, 1);
        QCOMPARE(bed.list->count(), 3);
        dialog.selectRows({1});
        clickLabel(child<ButtonLabel>(&dialog, "削除ボタン"));
        // Deleting row 1 leaves site 0 and site 2 and clears the selection.
        QCOMPARE(bed.list->names(), (QStringList{"site 0", "site 2"}));
        QVERIFY(dialog.selectedRows().isEmpty());
    }

    void theMenuOpensOnARightPressOverASelection()
    {
        FormBed bed;
        bed.list->setEntries(numberedEntries(3));
        RegistrationOrderDialog dialog(*bed.list, bed.fakes.services);
        dialog.show();
        // The window must be exposed before the viewport takes mouse events at item positions.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *list = child<QListWidget>(&dialog, "List1");
        auto *menu = child<QMenu>(&dialog, "めにゅ");
        const QPoint onRow = list->visualItemRect(list->item(1)).center();
        // A right press over row 1 with no selection opens no menu.
        QTest::mousePress(list->viewport(), Qt::RightButton, Qt::NoModifier, onRow);
        QVERIFY(!menu->isVisible()); // nothing selected
        list->setCurrentRow(2);
        // With row 2 selected, a right press over row 1 still opens the menu.
        QTest::mousePress(list->viewport(), Qt::RightButton, Qt::NoModifier, onRow);
        QTRY_VERIFY(menu->isVisible());
        QCOMPARE(dialog.selectedRows(), QList<int>{2}); // the press did not select
        menu->close();
        QStringList items;
        for (QAction *action : menu->actions())
            items.append(action->text());
        // The menu's items in order; the empty text is a separator.
        QCOMPARE(items,
                 (QStringList{rtexts::order::goToSite(), rtexts::order::createShortcut(),
                              rtexts::order::up(), rtexts::order::toTop(), rtexts::order::down(),
                              rtexts::order::toBottom(), rtexts::order::sortByName(),
                              rtexts::order::rename(), rtexts::order::moveToBookmarks(), "",
                              rtexts::order::remove(), rtexts::order::removeAll()}));
    }

    // Refilling the list after a change must not lose the focus row: without one, a right press
    // on the selection opens no menu until the user clicks a row again.
    void theFocusStaysOnTheMovedOrNextRow_data()
    {
        // Each row names a control by object name, the rows selected before it, the focus row
        // before and the focus row expected after.
        QTest::addColumn<QString>("control"); // a label button, or an item of the menu
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<int>("focusBefore");
        QTest::addColumn<int>("focusAfter");
        // Moving row 2 up takes the focus to row 1 with it.
        QTest::newRow("up") << "上へボタン" << QList<int>{2} << 2 << 1;
        QTest::newRow("down") << "下へボタン" << QList<int>{1} << 1 << 2;
        // A block of rows 2 and 3, focused on 3, moves up one, so the focus goes to 2.
        QTest::newRow("a block up") << "上へボタン" << QList<int>{2, 3} << 3 << 2;
        // Sending row 0 to the bottom of four rows brings the focus to row 3.
        QTest::newRow("to the bottom") << "フォルダ一番下へ" << QList<int>{0} << 0 << 3;
        // Deleting row 1 leaves the focus on row 1, now the next entry.
        QTest::newRow("delete") << "削除ボタン" << QList<int>{1} << 1 << 1;
        // Deleting the last of four rows leaves no row 3, so the focus goes to the new last row,
        // 2.
        QTest::newRow("delete the last") << "削除ボタン" << QList<int>{3} << 3 << 2;
        // Sorting keeps the focus on the same row number, 2.
        QTest::newRow("sort") << "名前順に並べ替え" << QList<int>{2} << 2 << 2;
    }

    void theFocusStaysOnTheMovedOrNextRow()
    {
        QFETCH(QString, control);
        QFETCH(QList<int>, selected);
        QFETCH(int, focusBefore);
        QFETCH(int, focusAfter);
        FormBed bed;
        bed.list->setEntries(numberedEntries(4));
        RegistrationOrderDialog dialog(*bed.list, bed.fakes.services);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *list = child<QListWidget>(&dialog, "List1");
        dialog.selectRows(selected);
        // NoUpdate sets the focus row without touching the selection just made.
        list->setCurrentItem(list->item(focusBefore), QItemSelectionModel::NoUpdate);
        // The control is a label button if one has that name, otherwise a menu action.
        if (auto *label = child<ButtonLabel>(&dialog, control))
            clickLabel(label);
        else
            child<QAction>(&dialog, control)->trigger();
        QCOMPARE(list->currentRow(), focusAfter);
        // With nothing left selected no menu can open, so the check ends here.
        if (dialog.selectedRows().isEmpty())
            return;
        auto *menu = child<QMenu>(&dialog, "めにゅ");
        QTest::mousePress(list->viewport(), Qt::RightButton, Qt::NoModifier,
                          list->visualItemRect(list->item(focusAfter)).center());
        QTRY_VERIFY(menu->isVisible());
        menu->close();
    }

    void menuItemsWorkOnTheSelection()
    {
        FormBed bed;
        // The names differ in case: "B", "a", "C".
        bed.list->setEntries({{"/1", "B"}, {"/2", "a"}, {"/3", "C"}});
        RegistrationOrderDialog dialog(*bed.list, bed.fakes.services);
        dialog.show();
        auto item = [&](const char *name) { return child<QAction>(&dialog, name); };
        // The first sort is ascending and ignores case, giving a, B, C; sorting again reverses it.
        item("名前順に並べ替え")->trigger();
        QCOMPARE(bed.list->names(), (QStringList{"a", "B", "C"}));
        item("名前順に並べ替え")->trigger();
        QCOMPARE(bed.list->names(), (QStringList{"C", "B", "a"}));

        dialog.selectRows({2});
        // Row 2 holds "a"; moving it to the top gives a, C, B, and the selection follows to row 0.
        item("フォルダ一番上へ")->trigger();
        QCOMPARE(bed.list->names(), (QStringList{"a", "C", "B"}));
        QCOMPARE(dialog.selectedRows(), QList<int>{0});

        QSignalSpy shortcuts(&dialog, &RegistrationOrderDialog::shortcutsRequested);
        QSignalSpy bookmarks(&dialog, &RegistrationOrderDialog::moveToBookmarksRequested);
        dialog.selectRows({0, 2});
        // The shortcut item emits one request carrying both selected entries.
        item("デスクトップにショートカットを作成")->trigger();
        QCOMPARE(shortcuts.count(), 1);
        QCOMPARE(shortcuts.first().first().value<QList<RegistrationEntry>>().size(), 2);
        item("栞リスト集へ移動")->trigger();
        QCOMPARE(bookmarks.count(), 1);
        // The bookmark request's second argument is the selected names, each followed by CRLF.
        QCOMPARE(bookmarks.first().at(1).toString(), "a\r\nB\r\n");
        // The bookmark move then takes the entries out of the list.
        dialog.removeSelectedEntries();
        QCOMPARE(bed.list->names(), QStringList{"C"});

        // Removing everything empties the list, and its addresses file keeps only a line break.
        item("全部削除")->trigger();
        QVERIFY(bed.list->isEmpty());
        QCOMPARE(bed.fileBytes(rtexts::addressesFile()), QByteArray("\r\n"));
    }

    void shortcutsOfTheSelectedEntriesGoToTheDesktop()
    {
        FormBed bed;
        // A Desktop folder inside the temporary directory is given to the services as the desktop.
        const QDir desktop(QDir(bed.dir.path()).filePath("Desktop"));
        QDir().mkpath(desktop.path());
        bed.fakes.desktop.folder = desktop.path();
        bed.list->setEntries({{"https://example.org/", "Example"}, {"/b", "b"}, {"/c", "Docs"}});
        // Form4 is the list window; the answer selects Example and Docs, makes their shortcuts,
        // and leaves with Cancel.
        answerModal("Form4", [](QDialog *d) {
            auto *window = static_cast<RegistrationOrderDialog *>(d);
            window->selectRows({0, 2});
            child<QAction>(d, "デスクトップにショートカットを作成")->trigger();
            clickLabel(child<ButtonLabel>(d, "キャンセルボタン"));
        });
        bed.dialogs.openOrderDialog();
        // One .url file per selected entry, named after the entry and listed by name; Cancel does
        // not remove them.
        QCOMPARE(desktop.entryList(QDir::Files), (QStringList{"Docs.url", "Example.url"}));
        // The shortcut holds the entry's address on a URL line.
        QVERIFY(readBytes(desktop.filePath("Example.url")).contains("URL=https://example.org/"));
    }

    void goingToASiteClosesTheWindowAndNavigates()
    {
        FormBed bed;
        bed.list->setEntries(numberedEntries(3));
        RegistrationOrderDialog dialog(*bed.list, bed.fakes.services);
        dialog.show();
        QSignalSpy navigations(&dialog, &RegistrationOrderDialog::navigateRequested);
        // With two rows selected the go-to-site item only beeps, and the window stays open.
        dialog.selectRows({0, 1});
        child<QAction>(&dialog, "このフォルダを表示")->trigger();
        QCOMPARE(bed.fakes.beeper.count, 1);
        QVERIFY(dialog.isVisible());
        dialog.selectRows({1});
        // With one selected row that is also the focus row, the item navigates to that entry's
        // address and hides the window.
        child<QListWidget>(&dialog, "List1")->setCurrentRow(1, QItemSelectionModel::NoUpdate);
        child<QAction>(&dialog, "このフォルダを表示")->trigger();
        QCOMPARE(navigations.count(), 1);
        QCOMPARE(navigations.first().first().toString(), "/sites/1");
        QVERIFY(!dialog.isVisible());
    }

    void okShowsTheRegistrationPage()
    {
        FormBed bed;
        QSignalSpy navigations(&bed.dialogs, &RegistrationDialogs::navigateRequested);
        // OK in the list window requests the registration page itself, the list's page path.
        answerModal("Form4", [](QDialog *d) { clickLabel(child<ButtonLabel>(d, "OKボタン")); });
        bed.dialogs.openOrderDialog();
        QCOMPARE(navigations.count(), 1);
        QCOMPARE(navigations.first().first().toString(), bed.list->pagePath());
        // Once the modal window has closed, the dialogs object no longer holds it.
        QVERIFY(!bed.dialogs.orderDialog());
    }

    void renamingWithFullPathsStoresTheEditedAddress()
    {
        FormBed bed;
        bed.list->setEntries(numberedEntries(3));
        RegistrationOrderDialog dialog(*bed.list, bed.fakes.services);
        dialog.show();
        // With full paths shown, the rename dialog is seeded with the entry's address.
        child<QCheckBox>(&dialog, "フルパス表示チェッカ")->click();
        auto *list = child<QListWidget>(&dialog, "List1");
        list->setCurrentRow(1);
        QString shown;
        answerModal("Form8", [&shown](QDialog *d) {
            auto *text = child<QLineEdit>(d, "Text1");
            shown = text->text();
            text->setText(shown + "/x");
            clickLabel(child<ButtonLabel>(d, "Label3"));
        });
        child<QAction>(&dialog, "名前の変更")->trigger();
        // The edited text is stored as the entry's name; the retry lets the rename land after the
        // trigger returns.
        QTRY_COMPARE(bed.list->entries().at(1).name, "/sites/1/x");
        QCOMPARE(shown, "/sites/1");
        // The focus stays on the renamed row.
        QCOMPARE(list->currentRow(), 1);
        QCOMPARE(list->item(1)->text(), "/sites/1"); // the address itself is unchanged
    }

    void renameDialogPastesAndCancels()
    {
        FormBed bed;
        bed.list->setEntries(numberedEntries(2));
        // The rename dialog works through an editor on the list, for row 0 with its current name.
        RegistrationListEditor editor(*bed.list, bed.fakes.beeper);
        RenameEntryDialog dialog(editor, 0, "site 0", bed.fakes.services);
        dialog.show();
        QCOMPARE(dialog.objectName(), "Form8");
        bed.fakes.clipboard.content = "from clipboard";
        // Label1 replaces the box text with the clipboard; Label2 then closes without storing, so
        // the name stays.
        clickLabel(child<ButtonLabel>(&dialog, "Label1"));
        QCOMPARE(child<QLineEdit>(&dialog, "Text1")->text(), "from clipboard");
        clickLabel(child<ButtonLabel>(&dialog, "Label2"));
        QCOMPARE(bed.list->entries().at(0).name, "site 0");
    }

    // The player settings window.

    void playerSettingsShowTheValuesAndHideWhatIsNotOffered()
    {
        FormBed bed;
        EmbedSettingsDialog dialog(bed.embed, bed.settings, bed.fakes.services);
        dialog.show();
        // The defaults show as these options and a width of 640.
        QVERIFY(child<QRadioButton>(&dialog, "Op1_1")->isChecked());
        QVERIFY(child<QRadioButton>(&dialog, "Op2_0")->isChecked());
        QCOMPARE(child<QLineEdit>(&dialog, "Text1")->text(), "640");
        // Options not offered are hidden, while Op1_4 stays visible.
        QVERIFY(!child<QRadioButton>(&dialog, "Op1_3")->isVisible());
        QVERIFY(!child<QLineEdit>(&dialog, "Text3")->isVisible());
        QVERIFY(!child<QLineEdit>(&dialog, "Text4")->isVisible());
        QVERIFY(child<QRadioButton>(&dialog, "Op1_4")->isVisible());
    }

    void playerSettingsRefuseBadSizes_data()
    {
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("message");
        // A zero width and a non-number each give their own message.
        QTest::newRow("zero") << "0" << rtexts::sizesMustBePositive();
        QTest::newRow("letters") << "abc" << rtexts::sizesMustBeNumbers();
    }
    void playerSettingsRefuseBadSizes()
    {
        QFETCH(QString, width);
        QFETCH(QString, message);
        FormBed bed;
        const QByteArray before = bed.fileBytes(rtexts::embedSettingsFile());
        EmbedSettingsDialog dialog(bed.embed, bed.settings, bed.fakes.services);
        dialog.show();
        child<QLineEdit>(&dialog, "Text1")->setText(width);
        child<QPushButton>(&dialog, "Command1")->click();
        // The refused OK shows exactly one message, keeps the window open and leaves the settings
        // file byte for byte as before.
        QCOMPARE(bed.fakes.prompter.messages, QStringList{message});
        QVERIFY(dialog.isVisible());
        QCOMPARE(bed.fileBytes(rtexts::embedSettingsFile()), before);
    }

    void playerSettingsOkAndDefaults()
    {
        FormBed bed;
        EmbedSettingsDialog dialog(bed.embed, bed.settings, bed.fakes.services);
        dialog.show();
        child<QRadioButton>(&dialog, "Op1_4")->click();
        child<QRadioButton>(&dialog, "Op2_1")->click();
        child<QLineEdit>(&dialog, "Text2")->setText("300");
        // Return in a size box acts as OK, closing the window and writing the choices.
        QTest::keyClick(child<QLineEdit>(&dialog, "Text2"), Qt::Key_Return); // Enter is OK
        QVERIFY(!dialog.isVisible());
        EmbedSettings reread;
        reread.load(bed.settings);
        // The settings are read back from the folder, so these checks see what OK wrote.
        QCOMPARE(reread.values().niconicoView, int(EmbedSettings::NiconicoLinkOnly));
        QCOMPARE(reread.values().youtubeView, int(EmbedSettings::YoutubeLinkOnly));
        QCOMPARE(reread.values().youtubeHeight, "300");

        EmbedSettingsDialog again(bed.embed, bed.settings, bed.fakes.services);
        again.show();
        child<QPushButton>(&again, "初期設定ボタン")->click();
        QVERIFY(child<QRadioButton>(&again, "Op1_1")->isChecked());
        // The defaults button resets the options and the height, 390, in the window.
        QCOMPARE(child<QLineEdit>(&again, "Text2")->text(), "390");
        child<QPushButton>(&again, "Command2")->click(); // the defaults are written already
        reread.load(bed.settings);
        QCOMPARE(reread.values(), EmbedSettings::Values());
    }

    // The page source settings window.

    void pageSourceWindowShowsThePiecesAndTriesThemInThePreview()
    {
        FormBed bed;
        bed.lastRun.values().homeAddress = "/home/page.htm";
        bed.list->setEntries({{"/a", "a"}});
        PageSourceDialogSize size;
        // The factory records each preview browser made, so the test can read what it was asked to
        // load.
        PageSourceDialog dialog(bed.lastRun, bed.embed, *bed.list, bed.settings, size,
                                bed.fakes.services, [&bed](QWidget *parent) {
                                    auto browser = std::make_unique<FakeBrowser>(parent);
                                    bed.lastPreview = browser.get();
                                    return std::unique_ptr<BrowserComponent>(std::move(browser));
                                });
        dialog.show();
        QCOMPARE(dialog.objectName(), "Form5");
        QCOMPARE(dialog.windowTitle(), rtexts::pageSource::caption());
        QVERIFY(child<QWidget>(&dialog, "IE2"));
        FakeBrowser *preview = bed.lastPreview;
        // On opening, the preview loads only the home address.
        QCOMPARE(preview->navigations, QStringList{"/home/page.htm"});
        const QStringList pieces = bed.lastRun.values().templatePieces;
        // The boxes Text1_0 to Text1_7 show the last run's template pieces 0 to 7.
        QCOMPARE(child<QLineEdit>(&dialog, "Text1_0")->text(), pieces.at(0));
        QCOMPARE(child<QLineEdit>(&dialog, "Text1_7")->text(), pieces.at(7));
        QVERIFY(child<QCheckBox>(&dialog, "Check1")->isChecked());
        QVERIFY(child<QCheckBox>(&dialog, "Check2")->isChecked());
        QCOMPARE(child<QLabel>(&dialog, "Label1")->text(), rtexts::pageSource::generatedList());

        child<QLineEdit>(&dialog, "Text1_0")->setText("<trial>");
        clickLabel(child<ButtonLabel>(&dialog, "Label2"));
        // Label2 writes the trial page to the preview file in the settings folder, starting with
        // piece 0 and CRLF, and loads it.
        QCOMPARE(preview->navigations.last(), bed.settings.filePath(rtexts::previewFile()));
        QVERIFY(bed.fileText(rtexts::previewFile()).startsWith("<trial>\r\n"));
        // With Check1 ticked the trial hides overflow; unticked, the next trial makes it visible.
        QCOMPARE(preview->overflows.last(), "hidden");
        child<QCheckBox>(&dialog, "Check1")->click();
        clickLabel(child<ButtonLabel>(&dialog, "Label2"));
        QCOMPARE(preview->overflows.last(), "visible");
        QCOMPARE(bed.lastRun.values().templatePieces, pieces); // stored only by OK
    }

    void pageSourceOkStoresEverythingAndShowsThePage()
    {
        FormBed bed;
        QSignalSpy navigations(&bed.dialogs, &RegistrationDialogs::navigateRequested);
        // Form5 is this window; the answer changes pieces 1 and 6, unticks Check1 and resizes to
        // 9000 by 6000 twips before OK.
        answerModal("Form5", [](QDialog *d) {
            child<QLineEdit>(d, "Text1_1")->setText("<title>t</title>");
            child<QLineEdit>(d, "Text1_6")->setText("");
            child<QCheckBox>(d, "Check1")->click();
            d->resize(Twips::toPixels(9000), Twips::toPixels(6000));
            clickLabel(child<ButtonLabel>(d, "Label3"));
        });
        bed.dialogs.openPageSourceDialog();
        QCOMPARE(navigations.count(), 1);
        QCOMPARE(navigations.first().first().toString(), bed.list->pagePath());
        // The unticked box is stored as "0".
        QCOMPARE(bed.lastRun.values().hideScrollBars, "0");
        QCOMPARE(bed.lastRun.values().templatePieces.at(1), "<title>t</title>");
        const LineFile lastRun = bed.settings.load(LastRunFile::fileName());
        // Template pieces start at cell 21 of the last run file: piece 1 lands in cell 22 and
        // piece 6 in cell 27, where the emptied piece is written as the unset word.
        QCOMPARE(lastRun.cell(22), "<title>t</title>");
        QCOMPARE(lastRun.cell(27), LineFile::unsetWord());
        // The page file is written again with the new piece.
        QVERIFY(bed.fileText(rtexts::pageFile()).contains("<title>t</title>"));
        // The size is kept in twips, and its file holds the height before the width: 6000, then
        // 9000.
        QCOMPARE(bed.dialogs.pageSourceSize().width, 9000);
        QCOMPARE(bed.dialogs.pageSourceSize().height, 6000);
        QCOMPARE(bed.fileBytes(rtexts::pageSourceSizeFile()), QByteArray("6000\r\n9000\r\n\r\n"));
    }

    void pageSourceCancelStoresNothing()
    {
        FormBed bed;
        const QStringList pieces = bed.lastRun.values().templatePieces;
        // Cancel after a change leaves the pieces as they were and writes no last run file.
        answerModal("Form5", [](QDialog *d) {
            child<QLineEdit>(d, "Text1_0")->setText("changed");
            clickLabel(child<ButtonLabel>(d, "Label4"));
        });
        bed.dialogs.openPageSourceDialog();
        QCOMPARE(bed.lastRun.values().templatePieces, pieces);
        QVERIFY(!QFile::exists(bed.settings.filePath(LastRunFile::fileName())));
    }

    void pageSourceDefaultsSizeAndPlayersSwitch()
    {
        FormBed bed;
        PageSourceDialog &dialog =
            *new PageSourceDialog(bed.lastRun, bed.embed, *bed.list, bed.settings,
                                  bed.dialogs.pageSourceSize(), bed.fakes.services, {});
        QScopedPointer<PageSourceDialog> owner(&dialog);
        dialog.show();
        // With no stored size the window opens at 8730 by 5415 twips.
        QCOMPARE(dialog.size(), QSize(Twips::toPixels(8730), Twips::toPixels(5415)));

        child<QLineEdit>(&dialog, "Text1_2")->setText("x");
        // Label5 resets pieces 2 and 4 to their reset texts.
        clickLabel(child<ButtonLabel>(&dialog, "Label5"));
        QCOMPARE(child<QLineEdit>(&dialog, "Text1_2")->text(), rtexts::pageSource::resetPiece2());
        QCOMPARE(child<QLineEdit>(&dialog, "Text1_4")->text(), rtexts::pageSource::resetPiece4());

        dialog.resize(Twips::toPixels(6000), Twips::toPixels(4000));
        // The size reset item restores 8730 by 5415 and writes it, height first.
        child<QAction>(&dialog, "このフォームのサイズの初期化")->trigger();
        QCOMPARE(dialog.size(), QSize(Twips::toPixels(8730), Twips::toPixels(5415)));
        QCOMPARE(bed.fileBytes(rtexts::pageSourceSizeFile()), QByteArray("5415\r\n8730\r\n\r\n"));

        // Unticking Check2 writes the players off to the settings file at once, without OK.
        child<QCheckBox>(&dialog, "Check2")->click();
        EmbedSettings reread;
        reread.load(bed.settings);
        QVERIFY(!reread.values().playersOn);

        // The player settings' defaults tick the switch again once that window closes.
        answerModal("Fユニコ設定", [](QDialog *d) {
            // The answer presses the defaults button and then Command2 in the player settings
            // window.
            child<QPushButton>(d, "初期設定ボタン")->click();
            child<QPushButton>(d, "Command2")->click();
        });
        // Label6 opens that window as a modal; after it closes, Check2 is ticked again.
        clickLabel(child<ButtonLabel>(&dialog, "Label6"));
        QVERIFY(child<QCheckBox>(&dialog, "Check2")->isChecked());

        QSignalSpy folderView(&dialog, &PageSourceDialog::folderViewSettingsRequested);
        // A right click on Label7 emits one folder view settings request.
        clickLabel(child<ButtonLabel>(&dialog, "Label7"), Qt::RightButton);
        QCOMPARE(folderView.count(), 1);
    }

    void pageSourceLayoutFollowsTheWindowSize()
    {
        FormBed bed;
        PageSourceDialogSize size;
        PageSourceDialog dialog(bed.lastRun, bed.embed, *bed.list, bed.settings, size,
                                bed.fakes.services, {});
        dialog.show();
        const QWidget *preview = child<QWidget>(&dialog, "IE2");
        // The preview takes the default size less 3915 twips in width and 1920 in height.
        QCOMPARE(preview->width(), Twips::toPixels(8730 - 3915));
        QCOMPARE(preview->height(), Twips::toPixels(5415 - 1920));
        auto *ok = child<QWidget>(&dialog, "Label3");
        // OK lies inside the window, and the pieces begin right of the preview.
        QVERIFY(ok->geometry().right() < dialog.width());
        QVERIFY(child<QWidget>(&dialog, "Text1_0")->x() > preview->geometry().right());
        // The folder view label keeps to the right edge, with OK: the players' box beside it has
        // a long caption.
        QCOMPARE(child<QWidget>(&dialog, "Label7")->geometry().right(), ok->geometry().right());
    }
};

QTEST_MAIN(TestFormRegistration)
#include "tst_formregistration.moc"
