/*
 * Runs the whole program over a temporary settings folder that holds a two-list bookmark
 * collection file. It checks the bookmark collection window, the registration dialogs and the
 * menus that lead to them. Each test builds a Run, which owns fake services, the settings folder
 * and a started Program, and waits for the collection to load before it acts. Clicks and key
 * presses go through QTest. ModalScript's timer drives the modal dialogs that block in their own
 * loops. Results are read back from the registration list, the collection model and the files
 * written to the settings folder.
 */
#include "app/Program.h"
#include "browser/Browser.h"
#include "browser/RegistrationList.h"
#include "browser/RegistrationTexts.h"
#include "browser/ui/BrowserPane.h"
#include "browser/ui/BrowserUi.h"
#include "browser/ui/LinkPatrolWindows.h"
#include "browser/ui/RegistrationDialogs.h"
#include "browser/ui/RegistrationOrderDialog.h"
#include "collections/BookmarkCollection.h"
#include "collections/BookmarkListRecord.h"
#include "collections/Collections.h"
#include "collections/CollectionsTexts.h"
#include "collections/ui/BookmarkCollectionWindow.h"
#include "collections/ui/CollectionsUi.h"
#include "collections/ui/SongCollectionWindow.h"
#include "platform/TextCodec.h"
#include "player/FakeMediaDevice.h"
#include "settings/SettingsFolder.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/TabMenus.h"
#include "support/FakeServices.h"
#include "support/TestFiles.h"
#include "widgets/ButtonLabel.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace kaede;
namespace texts = kaede::collectionsTexts;

// The bookmark collection window in the whole program, over a real collection file.
class TestBookmarkCollectionWindow : public QObject {
    Q_OBJECT

    struct Run {
        // The same folder is passed for both settings paths. fakes is declared before settings, so
        // the prompter whose address is taken here is already constructed.
        explicit Run(const QString &folder) : settings(folder, folder, &fakes.prompter)
        {
            // Program is built in the body, after settings and fakes exist, because it takes both
            // by reference. It owns a fresh fake media device.
            program = std::make_unique<Program>(settings, fakes.services,
                                                std::make_unique<test::FakeMediaDevice>());
            window = &program->window();
            // startUp comes last. The tests still poll with QTRY for the collection to report
            // loaded before touching it.
            program->startUp();
        }
        // Declaration order also sets destruction order: program is destroyed first, then
        // settings, then fakes, so nothing outlives what it refers to.
        test::FakeServices fakes;
        SettingsFolder settings;
        std::unique_ptr<Program> program;
        MainWindow *window = nullptr;

        CollectionsUi &ui() { return program->collectionsUi(); }
        // This is null while no bookmark window exists, and the tests use that null to tell that
        // the window has closed.
        BookmarkCollectionWindow *bookmarkWindow() { return ui().bookmarkWindow(); }
        RegistrationList &registrations() { return program->browser().registrations(); }
        // Reads the raw bytes of a file in the settings folder, for exact comparisons against
        // test::settingsBytes.
        QByteArray file(const QString &name) { return test::readBytes(settings.filePath(name)); }
        void release(ButtonLabel *label)
        {
            // Press and release are sent as two events at the label's centre rather than as one
            // mouseClick.
            QTest::mousePress(label, Qt::LeftButton);
            QTest::mouseRelease(label, Qt::LeftButton);
        }
        BookmarkCollectionWindow *waitForBookmarkWindow()
        {
            // qWaitFor keeps processing events until the window exists and is visible, or until
            // its default timeout. On timeout this returns nullptr, so the caller's QVERIFY fails
            // instead of dereferencing.
            if (!QTest::qWaitFor(
                    [this] { return bookmarkWindow() && bookmarkWindow()->isVisible(); }))
                return nullptr;
            return bookmarkWindow();
        }
    };

    // Collects item texts from top to bottom; an empty list gives an empty QStringList.
    static QStringList rowTexts(const QListWidget *list)
    {
        QStringList texts;
        for (int row = 0; row < list->count(); ++row)
            texts.append(list->item(row)->text());
        return texts;
    }
    static void clickRow(QListWidget *list, int row)
    {
        // The row's rect is in viewport coordinates, so the click goes to the viewport. Current
        // row and selection then change just as they would for a user.
        const QRect rect = list->visualItemRect(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    }

    // The URL and title contain &, < and > so the tests can check escaping. The order matters:
    // tests compare these entries by index.
    const QList<BookmarkEntry> m_news{{"https://news.invalid/?a=1&b=2", "ニュース <b>&</b>"},
                                      {"https://weather.invalid/", "天気"}};
    // A quote in the URL, a script tag as a title and a local path as a URL. m_sites[1] is the
    // entry moved in the second test.
    const QList<BookmarkEntry> m_sites{{"https://example.invalid/x\"y", "<script>x</script>"},
                                       {"/home/user/写真", "写真"},
                                       {"https://third.invalid/", "三つ目"}};

    QString prepareFolder(const QTemporaryDir &dir)
    {
        // The folder lives inside the QTemporaryDir. Each test declares dir before run, so the
        // files outlast the Program.
        const QString settings = dir.filePath("設定");
        QDir().mkpath(settings);
        // Writes two records in this order, 毎日 (comment 朝) then Sites (comment c), so list index 0
        // is 毎日 and index 1 is Sites until a test inserts more.
        test::writeBytes(QDir(settings).filePath(texts::bookmarkCollectionFile()),
                         test::settingsBytes({BookmarkListRecord{"毎日", m_news, "朝"}.toLine(),
                                              BookmarkListRecord{"Sites", m_sites, "c"}.toLine()}));
        return settings;
    }

    // Acts on the modal windows, which run their own loops, as each comes up in turn.
    class ModalScript : public QObject {
    public:
        using Step = std::pair<QString, std::function<void(QWidget *)>>;
        // Steps are consumed strictly front to back. A modal with a different object name is left
        // alone, and the script waits until the expected one is active and visible.
        explicit ModalScript(QList<Step> steps) : m_steps(std::move(steps))
        {
            // Checks the active modal widget every 20 ms. It runs only while the event loop turns,
            // including nested loops opened by a dialog's exec.
            m_timer.callOnTimeout(this, [this] {
                QWidget *modal = QApplication::activeModalWidget();
                if (m_steps.isEmpty() || !modal || modal->objectName() != m_steps.first().first ||
                    !modal->isVisible())
                    return;
                // The step is removed before its action runs. If the action opens another modal
                // that blocks inside the call, the next tick already sees the following step at
                // the front. In the first test, Label3 leads on to Fブックマーク移動 this way.
                m_steps.takeFirst().second(modal);
            });
            m_timer.start(20);
        }
        // This becomes true as soon as the last step has started. That is why tests also wait for
        // no active modal widget.
        bool finished() const { return m_steps.isEmpty(); }

    private:
        QList<Step> m_steps;
        QTimer m_timer;
    };

private Q_SLOTS:
    void opensFromTheTabAndSwitchesTheRegistrationList()
    {
        QTemporaryDir dir;
        Run run(prepareFolder(dir));
        // The collection may finish loading after startUp returns, so this polls rather than
        // checks once.
        QTRY_VERIFY(run.program->collections().bookmarkCollection().isLoaded());
        ButtonLabel *tab = run.window->tab(MainWindow::CollectionTab);
        // Before any switch, the collection tab carries the song collection caption.
        QCOMPARE(tab->text(), texts::songCollectionTabCaption());

        // The tab opens the song lists; their label "栞集を出す" goes over to the bookmarks.
        run.release(tab);
        QTRY_VERIFY(run.ui().songWindow() && run.ui().songWindow()->isVisible());
        run.release(run.ui().songWindow()->switchLabel());
        BookmarkCollectionWindow *window = run.waitForBookmarkWindow();
        QVERIFY(window);
        // Switching removes the song window rather than only hiding it.
        QTRY_VERIFY(!run.ui().songWindow());
        QCOMPARE(window->objectName(), QStringLiteral("Fブックマーク集"));
        QCOMPARE(window->windowTitle(), texts::bookmarkWindowCaption());
        QVERIFY(window->isModal());
        QCOMPARE(tab->text(), texts::bookmarkCollectionTabCaption());
        // Lists show in file order. The first list is current, so its items and its comment 朝 are
        // filled in without any click.
        QCOMPARE(rowTexts(window->namesList()), (QStringList{"毎日", "Sites"}));
        QCOMPARE(rowTexts(window->itemsList()), (QStringList{"ニュース <b>&</b>", "天気"}));
        QCOMPARE(window->namesCount()->text(), texts::countText(2));
        QCOMPARE(window->commentBox()->text(), QStringLiteral("朝"));
        QTest::mouseClick(window->cancelButton(), Qt::LeftButton);
        // Cancel destroys the window, and bookmarkWindow() goes back to null.
        QTRY_VERIFY(!run.bookmarkWindow());

        // The tab reads "栞リスト集" now, and opens the bookmarks.
        run.release(tab);
        window = run.waitForBookmarkWindow();
        QVERIFY(window);
        // Choosing row 1 (Sites) refills the items list and its count, here 3.
        clickRow(window->namesList(), 1);
        QCOMPARE(rowTexts(window->itemsList()),
                 (QStringList{"<script>x</script>", "写真", "三つ目"}));
        QCOMPARE(window->itemsCount()->text(), texts::countText(3));

        // OK makes it the registration list; its page is written and shown.
        QTest::mouseClick(window->okButton(), Qt::LeftButton);
        QTRY_VERIFY(!run.bookmarkWindow());
        // The registration list's names are the entries' titles, not their URLs.
        QCOMPARE(run.registrations().names(),
                 (QStringList{"<script>x</script>", "写真", "三つ目"}));
        QCOMPARE(run.file(browserTexts::registration::namesFile()),
                 test::settingsBytes({"<script>x</script>", "写真", "三つ目"}));
        const QString page = TextCodec::decode(run.file(browserTexts::registration::pageFile()));
        // The page holds the script title only in escaped form, and the quoted URL never appears
        // raw.
        QVERIFY(page.contains("&lt;script&gt;x&lt;/script&gt;"));
        QVERIFY(!page.contains("x\"y"));
        // Closing with OK also writes the window's layout file.
        QVERIFY(!run.file(texts::bookmarkWindowLayoutFile()).isEmpty());
        QVERIFY(run.window->paneVisibility().at(PaneLayout::BrowserPane));
        // Loading the page into the pane can be slow, so this waits up to 20 seconds instead of
        // the default.
        QTRY_VERIFY_WITH_TIMEOUT(
            run.program->browserUi().pane()->controller().currentLocation().endsWith(
                browserTexts::registration::pageFile()),
            20000);

        // OK kept no copy; "  先頭の栞リストにする" does, and "  変更前の栞リストに戻す" swaps
        // back.
        CollectionTabMenu &menu = run.ui().tabMenu();
        // The popup at (0, 0) updates which actions are enabled. It is closed before an action is
        // triggered directly.
        run.ui().popupTabMenu(QPoint(0, 0));
        QVERIFY(menu.action(CollectionTabMenu::OpenBookmarkCollection)->isEnabled());
        // OK replaced the list without keeping a copy, so Restore starts disabled.
        QVERIFY(!menu.action(CollectionTabMenu::RestorePreviousBookmarks)->isEnabled());
        menu.menu()->close();
        // Loads list 0 (毎日) and keeps the replaced list, which turns Restore on.
        menu.action(CollectionTabMenu::FirstBookmarkList)->trigger();
        QCOMPARE(run.registrations().names(), (QStringList{"ニュース <b>&</b>", "天気"}));
        run.ui().popupTabMenu(QPoint(0, 0));
        QVERIFY(menu.action(CollectionTabMenu::RestorePreviousBookmarks)->isEnabled());
        menu.menu()->close();
        // Restore brings back the Sites entries that the first-list action replaced.
        menu.action(CollectionTabMenu::RestorePreviousBookmarks)->trigger();
        QCOMPARE(run.registrations().names(),
                 (QStringList{"<script>x</script>", "写真", "三つ目"}));
    }

    void theMenusOpenTheWindowAndSaveTheRegistrationList()
    {
        QTemporaryDir dir;
        Run run(prepareFolder(dir));
        QTRY_VERIFY(run.program->collections().bookmarkCollection().isLoaded());
        // One entry with the title 自分の, which the save dialog shows as the proposed name.
        run.registrations().setEntries({{"https://mine.invalid/", "自分の"}});
        TabMenus &menus = run.window->tabMenus();

        QVERIFY(menus.saveRegistrationListItem()->isEnabled());
        menus.saveRegistrationListItem()->trigger();
        QDialog *dialog = nullptr;
        QTRY_VERIFY((dialog = run.window->findChild<QDialog *>("Fブックマーク集登録")) &&
                    dialog->isVisible());
        QCOMPARE(dialog->windowTitle(), texts::registerBookmarksCaption());
        QCOMPARE(dialog->findChild<QLineEdit *>("Text1")->text(), QStringLiteral("自分の"));
        QCOMPARE(dialog->findChild<QLineEdit *>("Text2")->text(), texts::bookmarkComment());
        // A name in use keeps the dialog open.
        dialog->findChild<QLineEdit *>("Text1")->setText("Sites");
        QTest::mouseClick(dialog->findChild<QPushButton *>("Command1"), Qt::LeftButton);
        // The prompter recorded exactly one message, the name-exists warning, and the dialog
        // stayed open for another try.
        QCOMPARE(run.fakes.prompter.messages, QStringList{texts::bookmarkNameExists()});
        QVERIFY(dialog->isVisible());
        dialog->findChild<QLineEdit *>("Text1")->setText("保存した");
        QTest::mouseClick(dialog->findChild<QPushButton *>("Command1"), Qt::LeftButton);
        QTRY_VERIFY(!run.window->findChild<QDialog *>("Fブックマーク集登録"));
        BookmarkCollection &collection = run.program->collections().bookmarkCollection();
        // A newly saved list goes to the front, pushing 毎日 and Sites to indexes 1 and 2.
        QCOMPARE(collection.names(), (QStringList{"保存した", "毎日", "Sites"}));
        QCOMPARE(collection.entries(0),
                 (QList<BookmarkEntry>{{"https://mine.invalid/", "自分の"}}));

        // The link collection's 保存 saves its links through the same dialog.
        Q_EMIT run.program->browserUi().linkPatrolWindows().saveLinksRequested(
            {{"https://link.invalid/a&b", "リンク <i>"}});
        QTRY_VERIFY((dialog = run.window->findChild<QDialog *>("Fブックマーク集登録")) &&
                    dialog->isVisible());
        QCOMPARE(dialog->windowTitle(), texts::saveLinksCaption());
        QCOMPARE(dialog->findChild<QLineEdit *>("Text1")->text(), texts::linksListName());
        QTest::mouseClick(dialog->findChild<QPushButton *>("Command1"), Qt::LeftButton);
        QTRY_VERIFY(!run.window->findChild<QDialog *>("Fブックマーク集登録"));
        // The link list was also inserted at index 0, ahead of 保存した.
        QCOMPARE(collection.entries(0),
                 (QList<BookmarkEntry>{{"https://link.invalid/a&b", "リンク <i>"}}));
        // 栞集.txt holds them as its first line, between the markers, text as it came.
        QTRY_VERIFY(TextCodec::decode(run.file(texts::bookmarkCollectionFile()))
                        .startsWith("ЧЩ01ЫЭリンク集の名前ЧЩ02ЫЭεζ01ηθhttps://link.invalid/a&b"
                                    "εζ02ηθリンク <i>εζ03ηθЧЩ03ЫЭコメントЧЩ04ЫЭ\r\n"));
        // Saving to the collection leaves the registration list untouched.
        QCOMPARE(run.registrations().names(), QStringList{"自分の"});
        // Removing index 0 puts the lists back to 保存した, 毎日, Sites for the window below.
        collection.removeLists({0});

        QVERIFY(menus.bookmarkCollectionItem()->isEnabled());
        menus.bookmarkCollectionItem()->trigger();
        BookmarkCollectionWindow *window = run.waitForBookmarkWindow();
        QVERIFY(window);
        QCOMPARE(rowTexts(window->namesList()), (QStringList{"保存した", "毎日", "Sites"}));

        // The bookmarks of a list move to another through the move dialog.
        clickRow(window->namesList(), 2);
        clickRow(window->itemsList(), 1);
        // The action is triggered straight from the entry menu, without showing it.
        window->entryMenu()->findChild<QAction *>("移動コピー")->trigger();
        QDialog *move = nullptr;
        QTRY_VERIFY((move = window->findChild<QDialog *>("Fブックマーク移動")) &&
                    move->isVisible());
        QCOMPARE(move->windowTitle(), texts::bookmarkMoveCaption());
        auto *destinations = move->findChild<QListWidget *>("List1");
        // No destination is current the first time in this run.
        QCOMPARE(destinations->currentRow(), -1);
        clickRow(destinations, 0);
        QTest::mouseClick(move->findChild<QPushButton *>("移動ボタン"), Qt::LeftButton);
        QTRY_VERIFY(!window->findChild<QDialog *>("Fブックマーク移動"));
        // Move removes 写真 from Sites and appends it after the existing entry of 保存した.
        QCOMPARE(collection.entries(2), (QList<BookmarkEntry>{m_sites[0], m_sites[2]}));
        QCOMPARE(collection.entries(0),
                 (QList<BookmarkEntry>{{"https://mine.invalid/", "自分の"}, m_sites[1]}));
        QCOMPARE(rowTexts(window->itemsList()), (QStringList{"<script>x</script>", "三つ目"}));
        // The chosen destination row, 0, is saved for next time.
        QCOMPARE(run.file(texts::bookmarkDestinationFile()), test::settingsBytes({"0"}));

        // "このサイトへ誘導" closes the window and shows the bookmark in the pane.
        clickRow(window->itemsList(), 1);
        window->entryMenu()->findChild<QAction *>("このサイトへ誘導")->trigger();
        QTRY_VERIFY(!run.bookmarkWindow());
        QVERIFY(run.window->paneVisibility().at(PaneLayout::BrowserPane));
        QTRY_COMPARE(run.program->browserUi().pane()->controller().currentLocation(),
                     QStringLiteral("https://third.invalid/"));
    }

    // The register dialog's "栞リスト集へ登録" and the registration list window's
    // "栞リスト集へ移動" hand their bookmarks to the move dialog.
    void theRegistrationWindowsHandOverToTheMoveDialog()
    {
        QTemporaryDir dir;
        Run run(prepareFolder(dir));
        QTRY_VERIFY(run.program->collections().bookmarkCollection().isLoaded());
        BookmarkCollection &collection = run.program->collections().bookmarkCollection();
        RegistrationDialogs &dialogs = run.program->browserUi().dialogs();
        // Chooses a destination row in the move dialog and presses the named button there.
        const auto chooseAndPress = [](QWidget *modal, int row, const char *button) {
            auto *list = modal->findChild<QListWidget *>("List1");
            clickRow(list, row);
            QTest::mouseClick(modal->findChild<QPushButton *>(button), Qt::LeftButton);
        };

        ModalScript registering({
            {"Form7",
             [](QWidget *modal) {
                 modal->findChild<QCheckBox *>("Check1")->setChecked(false);
                 modal->findChild<QCheckBox *>("Check2")->setChecked(true);
                 modal->findChild<QLineEdit *>("Text1")->setText("新しいページ");
                 QTest::mouseClick(modal->findChild<ButtonLabel *>("Label3"), Qt::LeftButton);
             }},
            {"Fブックマーク移動",
             [&](QWidget *modal) { chooseAndPress(modal, 1, "コピーボタン"); }},
        });
        dialogs.registerCurrentPage("https://page.invalid/", "Title");
        QTRY_VERIFY(registering.finished() && !QApplication::activeModalWidget());
        // The title comes from Text1, not the "Title" passed in, and the entry is appended at the
        // end of Sites.
        QCOMPARE(collection.entries(1).last(),
                 (BookmarkEntry{"https://page.invalid/", "新しいページ"}));
        QVERIFY(run.registrations().isEmpty());

        run.registrations().setEntries(
            {{"https://r1.invalid/", "r1"}, {"https://r2.invalid/", "r2"}});
        // Form4 shows r1 and r2. The script picks r2 and hands it over, moves it into 毎日, then
        // closes Form4.
        ModalScript moving({
            {"Form4",
             [](QWidget *modal) {
                 auto *list = modal->findChild<QListWidget *>("List1");
                 clickRow(list, 1);
                 modal->findChild<QAction *>("栞リスト集へ移動")->trigger();
             }},
            {"Fブックマーク移動",
             [&](QWidget *modal) {
                 QCOMPARE(modal->findChild<QPlainTextEdit *>("Text1")->toPlainText(),
                          QStringLiteral("r2\n"));
                 // The list chosen last time is current again.
                 QCOMPARE(modal->findChild<QListWidget *>("List1")->currentRow(), 1);
                 chooseAndPress(modal, 0, "移動ボタン");
             }},
            {"Form4", [](QWidget *modal) { modal->close(); }},
        });
        dialogs.openOrderDialog();
        QTRY_VERIFY(moving.finished() && !QApplication::activeModalWidget());
        QCOMPARE(collection.entries(0).last(), (BookmarkEntry{"https://r2.invalid/", "r2"}));
        // Moving removes r2 from the registration list and leaves only r1.
        QCOMPARE(run.registrations().names(), QStringList{"r1"});
    }
};

// Creates the QApplication needed for widgets and runs the private slots in declaration order.
QTEST_MAIN(TestBookmarkCollectionWindow)
#include "tst_bookmarkcollectionwindow.moc"
