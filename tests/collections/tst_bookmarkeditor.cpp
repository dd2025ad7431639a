/*
 * Checks the bookmark collection editor through the same calls the window makes: selection and
 * focus changes, click and release notifications, and menu choices. Results are read from the
 * shown list, the selections, emitted signals, the beeper count and the prompter messages. Each
 * test builds a fresh Fixture, which loads three lists into the bookmark collection and opens an
 * editor over it together with the shared switch, search history, search position and sort
 * direction. found() reduces a search outcome to the shown list and the title of the first
 * selected bookmark, so every search test compares one pair per step.
 */
#include "CollectionsFixture.h"
#include "browser/RegistrationList.h"
#include "collections/BookmarkCollection.h"
#include "collections/BookmarkCollectionEditor.h"
#include "collections/RegistrationListSwitch.h"
#include "settings/SearchHistory.h"

#include <QSignalSpy>
#include <QTest>

using namespace kaede;
namespace texts = kaede::collectionsTexts;
using Entries = QList<BookmarkEntry>;
using Move = SelectionMoves::Move;

namespace {

Entries entries(const QStringList &titles)
{
    Entries list;
    for (const QString &title : titles)
        list.append({"http://x/" + title, title});
    return list;
}

// Three lists: "news" (apple, banana pie, cherry), "b-sites" (no match, apple tart),
// "misc" (grape, apple).
struct Fixture : test::CollectionsFixture {
    // Bookmark searches record their text here; the tests show that searchChosen adds the text
    // once and that list-name searches add nothing.
    SearchHistory history{settings, texts::bookmarkSearchHistoryFile()};
    std::unique_ptr<BookmarkCollectionEditor> editor;

    Fixture()
    {
        bookmarks().load();
        // insertAtTop puts each list above the earlier ones, so inserting misc, b-sites, then news
        // leaves news at 0, b-sites at 1 and misc at 2.
        bookmarks().insertAtTop("misc", "c3", entries({"grape", "apple"}));
        bookmarks().insertAtTop("b-sites", "c2", entries({"no match", "apple tart"}));
        bookmarks().insertAtTop("news", "c1", entries({"apple", "banana pie", "cherry"}));
        // The services carry the beeper and prompter whose counts and messages the tests read
        // afterwards.
        editor = std::make_unique<BookmarkCollectionEditor>(BookmarkCollectionEditor::Context{
            bookmarks(), collections.registrationSwitch(), history,
            collections.bookmarkSearchPosition(), collections.bookmarkSortDirection(),
            services.services});
        // open() is what shows and selects the first list, as opensOnTheFirstList checks;
        // sortLists' test calls it a second time.
        editor->open();
    }
    BookmarkCollection &bookmarks() { return collections.bookmarkCollection(); }
    // A click on a list, as the window reports it.
    void clickList(int row)
    {
        // Selection and focus change before the click and release, in the order the window reports
        // them.
        editor->setListSelection({row});
        editor->setListFocus(row);
        editor->listClicked(row);
        editor->listReleased(row);
    }
    void clickEntry(int row)
    {
        editor->setEntrySelection({row});
        editor->setEntryFocus(row);
        editor->entryClicked(row);
        editor->entryReleased(row);
    }
    QPair<int, QString> found() const
    {
        // With nothing selected, value(0, -1) gives -1 and shownEntries().value(-1) gives a
        // default entry, so a failed search reads as an empty title.
        const int entry = editor->selectedEntries().value(0, -1);
        return {editor->shownList(), editor->shownEntries().value(entry).title};
    }
};

} // namespace

class TestBookmarkEditor : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void opensOnTheFirstList()
    {
        Fixture f;
        QCOMPARE(f.editor->shownList(), 0);
        QCOMPARE(f.editor->selectedLists(), QList<int>{0});
        QCOMPARE(f.editor->shownEntries(), entries({"apple", "banana pie", "cherry"}));
    }

    // "apple" matches news/apple, b-sites/"apple tart" and misc/apple; three presses visit them in
    // list order, the fourth beeps and keeps misc/apple, the fifth wraps back to news/apple.
    void searchStepsThroughEveryMatchThenBeepsThenStartsAgain()
    {
        Fixture f;
        QList<QPair<int, QString>> steps;
        for (int i = 0; i < 3; ++i) {
            f.editor->searchChosen("apple");
            steps.append(f.found());
        }
        QCOMPARE(steps,
                 (QList<QPair<int, QString>>{{0, "apple"}, {1, "apple tart"}, {2, "apple"}}));
        QCOMPARE(f.services.beeper.count, 0);
        // After the last match a press beeps and the display stays; the next one starts again.
        f.editor->searchChosen("apple");
        QCOMPARE(f.services.beeper.count, 1);
        QCOMPARE(f.found(), (QPair<int, QString>{2, "apple"}));
        f.editor->searchChosen("apple");
        QCOMPARE(f.found(), (QPair<int, QString>{0, "apple"}));
        // The history holds the text once.
        QCOMPARE(f.history.entries(), QStringList{"apple"});
    }

    void searchIsExactAndEmptyTextBeeps_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("beeps");
        QTest::addColumn<int>("list");
        QTest::addColumn<QString>("title");
        // Matching is case-sensitive, so "Apple" finds nothing and the display stays on list 0
        // with no bookmark selected.
        QTest::newRow("case counts") << "Apple" << 1 << 0 << QString();
        QTest::newRow("inside a title") << "pie" << 0 << 0 << "banana pie";
        // List names are not searched by this search, so "misc" beeps.
        QTest::newRow("name only") << "misc" << 1 << 0 << QString();
        QTest::newRow("empty") << "" << 1 << 0 << QString();
    }
    void searchIsExactAndEmptyTextBeeps()
    {
        QFETCH(QString, text);
        QFETCH(int, beeps);
        QFETCH(int, list);
        QFETCH(QString, title);
        Fixture f;
        f.editor->searchFromStart(text);
        QCOMPARE(f.services.beeper.count, beeps);
        QCOMPARE(f.found(), (QPair<int, QString>{list, title}));
    }

    // The beep leaves b-sites shown, so clicking its second bookmark and editing asks to rename
    // bookmark 1 of list 1.
    void aFailedSearchLeavesTheDisplayAndEditsGoToTheShownList()
    {
        Fixture f;
        f.clickList(1);
        f.editor->searchChosen("nowhere");
        QCOMPARE(f.services.beeper.count, 1);
        QCOMPARE(f.editor->shownList(), 1);
        QCOMPARE(f.editor->shownEntries(), entries({"no match", "apple tart"}));
        QSignalSpy rename(f.editor.get(), &BookmarkCollectionEditor::renameEntryRequested);
        f.clickEntry(1);
        f.editor->editEntryChosen();
        QCOMPARE(rename.size(), 1);
        QCOMPARE(rename.first(), (QList<QVariant>{1, 1}));
    }

    void aClickedBookmarkIsTestedFirst()
    {
        Fixture f;
        // Bookmark 1 of misc is "apple" itself; the search tests it first instead of moving past
        // it.
        f.clickList(2);
        f.clickEntry(1);
        f.editor->searchChosen("apple");
        QCOMPARE(f.found(), (QPair<int, QString>{2, "apple"}));
        // A click on a list starts there, from its first bookmark.
        f.clickList(1);
        f.editor->searchChosen("apple");
        QCOMPARE(f.found(), (QPair<int, QString>{1, "apple tart"}));
    }

    void listNameSearchGoesOnFromTheNextList()
    {
        Fixture f;
        // Every name contains "s": calls land on 0, 1, 2, then beep once, then wrap to 0; the
        // history stays empty.
        f.editor->searchListName("s");
        QCOMPARE(f.editor->shownList(), 0);
        f.editor->searchListName("s");
        QCOMPARE(f.editor->shownList(), 1);
        f.editor->searchListName("s");
        QCOMPARE(f.editor->shownList(), 2);
        QCOMPARE(f.editor->selectedLists(), QList<int>{2});
        f.editor->searchListName("s");
        QCOMPARE(f.services.beeper.count, 1);
        f.editor->searchListName("s");
        QCOMPARE(f.editor->shownList(), 0);
        QVERIFY(f.history.entries().isEmpty());
    }

    void okNeedsExactlyOneListSelected_data()
    {
        QTest::addColumn<QList<int>>("selection");
        QTest::addColumn<bool>("switched");
        QTest::newRow("none") << QList<int>{} << false;
        QTest::newRow("two") << QList<int>{0, 1} << false;
        QTest::newRow("one") << QList<int>{1} << true;
    }
    void okNeedsExactlyOneListSelected()
    {
        QFETCH(QList<int>, selection);
        QFETCH(bool, switched);
        Fixture f;
        f.clickList(1);
        f.editor->setListSelection(selection);
        QSignalSpy closed(f.editor.get(), &BookmarkCollectionEditor::closeRequested);
        // None or two lists selected beeps and keeps the window open; exactly one closes with true
        // and puts that list's titles into the browser registrations, and in no case is a previous
        // registration kept.
        f.editor->okPressed();
        QCOMPARE(f.services.beeper.count, switched ? 0 : 1);
        QCOMPARE(closed.size(), switched ? 1 : 0);
        if (switched)
            QCOMPARE(closed.first(), QList<QVariant>{true}); // the layout is written
        const QStringList expected =
            switched ? QStringList{"no match", "apple tart"} : QStringList{};
        QCOMPARE(f.browser.registrations().names(), expected);
        QVERIFY(!f.collections.registrationSwitch().hasPrevious());
    }

    void switchingWithTwoListsSelectedOnlyTellsSo()
    {
        Fixture f;
        f.browser.registrations().setEntries({{"http://r", "r"}});
        f.editor->setListSelection({0, 2});
        // Both the menu item and the double click refuse two selected lists with the same message,
        // and the existing registration "r" stays.
        f.editor->switchChosen();
        f.editor->listDoubleClicked();
        QCOMPARE(f.services.prompter.messages, QStringList(2, texts::switchOneOnly()));
        QCOMPARE(f.browser.registrations().names(), QStringList{"r"});
        // One list: the menu item keeps the list it replaces, the double click does not.
        f.clickList(2);
        // With misc alone selected, the menu switch installs "grape" and "apple" and keeps the
        // replaced "r" as the one previous entry.
        f.editor->switchChosen();
        QCOMPARE(f.browser.registrations().names(), (QStringList{"grape", "apple"}));
        QCOMPARE(f.browser.registrations().previousEntries().size(), 1);
    }

    void editGuards()
    {
        Fixture f;
        QSignalSpy editList(f.editor.get(), &BookmarkCollectionEditor::editListRequested);
        QSignalSpy rename(f.editor.get(), &BookmarkCollectionEditor::renameEntryRequested);
        // Nothing selected: the shown list is edited.
        f.clickList(2);
        f.editor->setListSelection({});
        // An empty list selection falls back to the shown list, so the request carries 2.
        f.editor->editListChosen();
        QCOMPARE(editList.size(), 1);
        QCOMPARE(editList.first(), QList<QVariant>{2});
        f.editor->setListSelection({0, 1});
        // Two selected lists are refused: no request, one beep.
        f.editor->editListChosen();
        QCOMPARE(editList.size(), 1);
        // A bookmark is renamed only when it alone is selected and current.
        f.editor->editEntryChosen();
        f.clickEntry(0);
        f.editor->setEntrySelection({0, 1});
        f.editor->editEntryChosen();
        QCOMPARE(rename.size(), 0);
        QCOMPARE(f.services.beeper.count, 3);
    }

    void sortingTheListsRightAfterOpeningIsAscendingThenDescending()
    {
        Fixture f;
        // The shared direction of the other sorts plays no part.
        f.collections.nameSortDirection().flip();
        f.collections.bookmarkSortDirection().flip();
        f.editor->open();
        f.editor->sortLists();
        // The first sort is ascending and clears the list selection; the second reverses to
        // descending.
        QCOMPARE(f.bookmarks().names(), (QStringList{"b-sites", "misc", "news"}));
        QVERIFY(f.editor->selectedLists().isEmpty());
        f.editor->sortLists();
        QCOMPARE(f.bookmarks().names(), (QStringList{"news", "misc", "b-sites"}));
    }

    void moveGuardsBeepAndChangeNothing_data()
    {
        QTest::addColumn<bool>("lists");
        QTest::addColumn<int>("move");
        QTest::addColumn<QList<int>>("selection");
        QTest::addColumn<bool>("moved");
        // A move is refused whole when any selected item would leave the list, as 0 moving up does
        // here even though 2 could move.
        QTest::newRow("lists up, first selected")
            << true << int(Move::UpOne) << QList<int>{0, 2} << false;
        QTest::newRow("lists down, last selected")
            << true << int(Move::DownOne) << QList<int>{2} << false;
        QTest::newRow("lists to top, none") << true << int(Move::ToTop) << QList<int>{} << false;
        QTest::newRow("lists down") << true << int(Move::DownOne) << QList<int>{0} << true;
        // The bookmark rows refer to news, which holds three bookmarks, so index 2 is the last.
        QTest::newRow("bookmarks up, first") << false << int(Move::UpOne) << QList<int>{0} << false;
        QTest::newRow("bookmarks down, last")
            << false << int(Move::DownOne) << QList<int>{2} << false;
        QTest::newRow("bookmarks to bottom")
            << false << int(Move::ToBottom) << QList<int>{0} << true;
    }
    void moveGuardsBeepAndChangeNothing()
    {
        QFETCH(bool, lists);
        QFETCH(int, move);
        QFETCH(QList<int>, selection);
        QFETCH(bool, moved);
        Fixture f;
        // The collection's lines are snapshotted so a refused move can be shown to change nothing.
        const QStringList lines = f.bookmarks().lines();
        if (lists) {
            f.editor->setListSelection(selection);
            f.editor->moveLists(Move(move));
        } else {
            f.editor->setEntrySelection(selection);
            f.editor->moveEntries(Move(move));
        }
        QCOMPARE(f.services.beeper.count, moved ? 0 : 1);
        QCOMPARE(f.bookmarks().lines() != lines, moved);
        // After a successful move the moved items stay selected.
        if (moved)
            QVERIFY(!(lists ? f.editor->selectedLists() : f.editor->selectedEntries()).isEmpty());
    }

    void moveOrCopyNeedsASelectedList()
    {
        Fixture f;
        QSignalSpy asked(f.editor.get(), &BookmarkCollectionEditor::moveOrCopyRequested);
        f.clickEntry(1);
        f.editor->setListSelection({});
        // With no list selected, the choice only shows the nothing-to-move-or-copy message and
        // emits nothing.
        f.editor->moveOrCopyChosen();
        QCOMPARE(f.services.prompter.messages, QStringList{texts::nothingToMoveOrCopy()});
        f.editor->setListSelection({0});
        // The request names the source list, the selected bookmarks and their positions: news,
        // "banana pie", 1.
        f.editor->moveOrCopyChosen();
        QCOMPARE(asked.size(), 1);
        const auto request = asked.first().first().value<BookmarkMoveRequest>();
        QCOMPARE(request.sourceName, QStringLiteral("news"));
        QCOMPARE(request.entries, entries({"banana pie"}));
        QCOMPARE(request.positions, QList<int>{1});
    }

    void guideToSiteGoesToTheLastBookmarkClicked()
    {
        Fixture f;
        QSignalSpy site(f.editor.get(), &BookmarkCollectionEditor::siteRequested);
        QSignalSpy closed(f.editor.get(), &BookmarkCollectionEditor::closeRequested);
        f.clickEntry(2);
        // Going to the site emits the clicked bookmark's address and asks the window to close.
        f.editor->guideToSiteChosen();
        QCOMPARE(site.first(), QList<QVariant>{"http://x/cherry"});
        QCOMPARE(closed.size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestBookmarkEditor)
#include "tst_bookmarkeditor.moc"
