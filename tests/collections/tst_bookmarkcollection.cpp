/*
 * Tests the bookmark collection: its file format of marker-delimited lines, how each line splits
 * into name, bookmarks and comment, byte-exact save and reload, the limits on lists and bookmarks,
 * sorting and selection moves, and the switch that copies a bookmark list into the browser's
 * registration list and regenerates its page. Each test builds its own Fixture, which adds
 * bookmark accessors and file helpers to the shared collections fixture, so no state passes
 * between tests. Helpers build lines marker by marker, so the expected file text can be compared
 * with what the collection writes.
 */
#include "CollectionsFixture.h"
#include "browser/RegistrationList.h"
#include "browser/RegistrationPageEscape.h"
#include "browser/RegistrationTexts.h"
#include "collections/BookmarkCollection.h"
#include "collections/BookmarkListRecord.h"
#include "collections/RegistrationListSwitch.h"
#include "platform/NameSortDirection.h"
#include "platform/TextCodec.h"

#include <QSignalSpy>
#include <QTest>

using namespace kaede;
namespace texts = kaede::collectionsTexts;
using SelectionMoves::Move;
using Entries = QList<BookmarkEntry>;

namespace {

// The number picks one of the four list markers: 1 opens the name, 2 follows it, 3 precedes the
// comment and 4 ends the line, as lineText lays them out.
QString lm(int number)
{
    return texts::bookmarkListMarker(number);
}
// Entry markers: 1 before the address, 2 between address and title, 3 after the title, as
// entryText places them.
QString em(int number)
{
    return texts::bookmarkEntryMarker(number);
}
// A line spelt out marker by marker, as the file holds it.
QString entryText(const QString &address, const QString &title)
{
    return em(1) + address + em(2) + title + em(3);
}
// entryPart goes in unchanged, so callers may pass several joined entryText results, an empty
// string or deliberately broken parts.
QString lineText(const QString &name, const QString &entryPart, const QString &comment)
{
    return lm(1) + name + lm(2) + entryPart + lm(3) + comment + lm(4);
}

struct Fixture : test::CollectionsFixture {
    BookmarkCollection &bookmarks() { return collections.bookmarkCollection(); }
    RegistrationList &registrations() { return browser.registrations(); }
    RegistrationListSwitch &switcher() { return collections.registrationSwitch(); }
    QString filePath() const { return settings.filePath(texts::bookmarkCollectionFile()); }
    QByteArray fileBytes() const { return test::readBytes(filePath()); }
    // Writes the lines in the same settings encoding the program uses and reloads, so each test
    // starts from exactly these lines.
    void loadLines(const QStringList &lines)
    {
        test::writeBytes(filePath(), test::settingsBytes(lines));
        bookmarks().load();
    }
    // Lists named from `names`, each with one bookmark.
    void loadNamed(const QStringList &names)
    {
        QStringList lines;
        for (const QString &name : names)
            lines.append(lineText(name, entryText("http://" + name, name), "c"));
        loadLines(lines);
    }
    // Reads the registration page raw, so the escaping of its contents can be checked.
    QByteArray pageBytes() const
    {
        return test::readBytes(settings.filePath(browserTexts::registration::pageFile()));
    }
};

Entries entries(const QStringList &titles)
{
    Entries list;
    for (const QString &title : titles)
        list.append({"http://x/" + title, title});
    return list;
}

// Reduces entries to their titles, so order checks ignore addresses.
QStringList titles(const Entries &list)
{
    QStringList result;
    for (const BookmarkEntry &entry : list)
        result.append(entry.title);
    return result;
}

} // namespace

class TestBookmarkCollection : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each row is one bookmark that goes through every editing call before the file is checked for
    // a byte-exact round trip.
    void fileWrittenByTheProgramReadsBackByteForByte_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("title");
        QTest::newRow("cp932") << "https://例え.jp/a?b=1&c=2"
                               << "楓の <b>ページ</b>";
        // Text cp932 cannot hold turns the whole file into UTF-8 with a byte-order mark.
        QTest::newRow("outside cp932") << "/home/Café/Björk 한국 🎵"
                                       << "é \"quoted\"";
    }
    void fileWrittenByTheProgramReadsBackByteForByte()
    {
        QFETCH(QString, address);
        QFETCH(QString, title);
        QByteArray written;
        QStringList names, comments;
        QList<Entries> lists;
        {
            // The first fixture lives only inside this block, so it and its temporary directory
            // are gone before the second one starts; only the written bytes carry over.
            Fixture f;
            f.bookmarks().load();
            f.bookmarks().insertEmptyAtTop("空", "作っただけ");
            f.bookmarks().insertAtTop("二つ", "コメント", {{address, title}, {"/m/b", "b"}});
            // The lists now stand at 0 (about to be emptied), 1 (the two-bookmark list edited
            // below) and 2 (created empty), so the file holds both kinds of empty list.
            f.bookmarks().insertAtTop("消した", "x", entries({"a"}));
            f.bookmarks().removeEntries(0, {0});
            f.bookmarks().edit(1, "二つ改", "新しい");
            f.bookmarks().renameEntry(1, 1, "ビー");
            written = f.fileBytes();
            names = f.bookmarks().names();
            for (int i = 0; i < f.bookmarks().count(); ++i) {
                lists.append(f.bookmarks().entries(i));
                comments.append(f.bookmarks().comment(i));
            }
        }
        QCOMPARE(lists.at(1), (Entries{{address, title}, {"/m/b", "ビー"}}));
        Fixture again;
        test::writeBytes(again.filePath(), written);
        again.bookmarks().load();
        QCOMPARE(again.bookmarks().names(), names);
        for (int i = 0; i < names.size(); ++i) {
            QCOMPARE(again.bookmarks().entries(i), lists.at(i));
            QCOMPARE(again.bookmarks().comment(i), comments.at(i));
        }
        // Saving what was just loaded must reproduce the same bytes, including the chosen
        // encoding.
        QVERIFY(again.bookmarks().save());
        QCOMPARE(again.fileBytes(), written);
    }

    void theLineIsItsMarkersAndTextsWithNothingBetween()
    {
        // Two bookmarks are written back to back with nothing between them but their own markers.
        const BookmarkListRecord record{"N", {{"A1", "T1"}, {"A2", "T2"}}, "C"};
        QCOMPARE(record.toLine(), lm(1) + "N" + lm(2) + em(1) + "A1" + em(2) + "T1" + em(3) +
                                      em(1) + "A2" + em(2) + "T2" + em(3) + lm(3) + "C" + lm(4));
        // Each marker takes ten bytes in cp932.
        for (int i = 1; i <= 4; ++i)
            QCOMPARE(TextCodec::encode(lm(i)).size(), 10);
        for (int i = 1; i <= 3; ++i)
            QCOMPARE(TextCodec::encode(em(i)).size(), 10);
    }

    void aListCreatedEmptyAndAListEmptiedDifferOnlyInTheFile()
    {
        Fixture f;
        f.bookmarks().load();
        f.bookmarks().insertAtTop("emptied", "c", entries({"a"}));
        f.bookmarks().insertEmptyAtTop("created", "c");
        // A list created empty still writes one bookmark with an empty address and title, yet
        // entries() reports none for it.
        QCOMPARE(f.bookmarks().line(0), lineText("created", entryText("", ""), "c"));
        QVERIFY(f.bookmarks().entries(0).isEmpty());
        f.bookmarks().removeEntries(1, {0});
        // Removing its last bookmark leaves the list with no entry markers at all.
        QCOMPARE(f.bookmarks().line(1), lineText("emptied", QString(), "c"));
        QVERIFY(f.bookmarks().entries(1).isEmpty());
        // A bookmark copied into the list created empty takes the place of its empty bookmark.
        QCOMPARE(f.bookmarks().appendEntries(0, entries({"x"})),
                 BookmarkCollection::AppendResult::Appended);
        QCOMPARE(f.bookmarks().line(0), lineText("created", entryText("http://x/x", "x"), "c"));
        // No save is called, so the file already holding both current lines shows that each edit
        // is written at once.
        QCOMPARE(f.fileBytes(),
                 test::settingsBytes({f.bookmarks().line(0), lineText("emptied", QString(), "c")}));
    }

    void readsBookmarksByTheEntryRule_data()
    {
        QTest::addColumn<QString>("entryPart");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("none") << QString() << QStringList{};
        // The single empty-address bookmark that a list created empty writes therefore yields no
        // bookmarks.
        QTest::newRow("created empty") << entryText("", "") << QStringList{};
        QTest::newRow("two") << entryText("a", "A") + entryText("b", "B") << QStringList{"A", "B"};
        QTest::newRow("empty title kept")
            << entryText("a", "") + entryText("b", "B") << QStringList{"", "B"};
        QTest::newRow("empty address ends the list")
            << entryText("a", "A") + entryText("", "gone") + entryText("c", "C")
            << QStringList{"A"};
        QTest::newRow("title marker missing ends the list")
            << entryText("a", "A") + em(1) + "b" + em(3) << QStringList{"A"};
        QTest::newRow("end marker missing ends the list")
            << entryText("a", "A") + em(1) + "b" + em(2) + "B" << QStringList{"A"};
    }
    void readsBookmarksByTheEntryRule()
    {
        QFETCH(QString, entryPart);
        QFETCH(QStringList, titles);
        QCOMPARE(::titles(BookmarkListRecord::entriesOf(entryPart)), titles);
    }

    void surplusListsAndBookmarksAreNotRead()
    {
        Fixture f;
        QString part;
        for (int i = 0; i < BookmarkCollection::kMaxEntries + 1; ++i)
            part += entryText(QString::number(i), "t");
        QStringList lines{lineText("big", part, "c")};
        // The file gets kMaxLists + 1 lines, and its first line kMaxEntries + 1 bookmarks; loading
        // keeps only the first kMaxLists lines and the first kMaxEntries bookmarks.
        for (int i = 1; i < BookmarkCollection::kMaxLists + 1; ++i)
            lines.append(lineText(QString::number(i), QString(), "c"));
        f.loadLines(lines);
        QCOMPARE(f.bookmarks().count(), BookmarkCollection::kMaxLists);
        QCOMPARE(f.bookmarks().entries(0).size(), BookmarkCollection::kMaxEntries);
        // A full collection takes no new list: none of the stored ones is pushed out.
        QCOMPARE(f.bookmarks().insertEmptyAtTop("new", "c"),
                 BookmarkCollection::InsertResult::Full);
        QCOMPARE(f.bookmarks().name(0), QStringLiteral("big"));
        // Nor does a list that holds 3001 bookmarks take one more.
        QCOMPARE(f.bookmarks().appendEntries(0, entries({"x"})),
                 BookmarkCollection::AppendResult::TooManyEntries);
    }

    // Each part lies between the first of its markers and the first of the next; a line whose
    // first markers are missing or out of order cannot be read.
    void lineFieldsFollowTheFirstOfEachMarker_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("comment");
        // One well-formed bookmark part is reused in every row, so only the list markers vary.
        const QString part = entryText("http://a", "A");
        QTest::newRow("whole") << lineText("n", part, "c") << true << "n"
                               << "c";
        QTest::newRow("empty parts") << lineText("", "", "") << true << ""
                                     << "";
        // Text after the first end marker is ignored, so a doubled end marker still reads.
        QTest::newRow("end marker twice") << lineText("n", part, "c") + lm(4) << true << "n"
                                          << "c";
        QTest::newRow("no end") << lm(1) + "n" + lm(2) + part + lm(3) + "c" << false << ""
                                << "";
        QTest::newRow("end inside the name")
            << lm(1) + "n" + lm(4) + lm(2) + part + lm(3) + "c" + lm(4) << false << ""
            << "";
        QTest::newRow("comment before the bookmarks")
            << lm(1) + "n" + lm(3) + lm(2) + part + lm(3) + "c" + lm(4) << false << ""
            << "";
        // The name is the first three characters of marker 2; the search must pass over that
        // partial copy and find the whole marker after it.
        QTest::newRow("markers overlapping")
            << lm(1) + lm(2).left(3) + lm(2) + lm(3) + lm(4) << true << lm(2).left(3) << "";
    }

    void lineFieldsFollowTheFirstOfEachMarker()
    {
        QFETCH(QString, line);
        QFETCH(bool, readable);
        const BookmarkListRecord::Fields fields = BookmarkListRecord::fieldsOf(line);
        QCOMPARE(fields.readable, readable);
        // Unreadable rows carry empty placeholders that are never compared.
        if (readable) {
            QFETCH(QString, name);
            QFETCH(QString, comment);
            QCOMPARE(fields.name.toString(), name);
            QCOMPARE(fields.comment.toString(), comment);
        }
    }

    void aLineWithoutItsMarkersIsKeptAsItStands()
    {
        Fixture f;
        const QString broken = lm(1) + "no end" + lm(2) + entryText("a", "A");
        f.loadLines({lineText("ok", entryText("b", "B"), "c"), broken});
        // The unreadable line is shown under a generated name numbered by its 1-based place in the
        // file, here 2.
        QCOMPARE(f.bookmarks().name(1), texts::unreadableListName(2));
        QVERIFY(f.bookmarks().entries(1).isEmpty());
        // It refuses edits and appends, yet it can still be moved, and the file keeps its original
        // text in the new order.
        QVERIFY(!f.bookmarks().edit(1, "x", "y"));
        QCOMPARE(f.bookmarks().appendEntries(1, entries({"x"})),
                 BookmarkCollection::AppendResult::Unreadable);
        f.bookmarks().moveLists(Move::ToTop, {1});
        QCOMPARE(f.fileBytes(),
                 test::settingsBytes({broken, lineText("ok", entryText("b", "B"), "c")}));
    }

    void namesAndTextsCannotBreakTheLine()
    {
        Fixture f;
        f.bookmarks().load();
        // Markers and line breaks in the name, comment, address or title are stripped before
        // storing, and the bookmark left without an address is dropped.
        f.bookmarks().insertAtTop("a" + lm(2) + "b\r\nc", "x" + em(1) + "y",
                                  {{"http://a" + lm(4), "t\n" + em(3)}, {QString(), "no address"}});
        QCOMPARE(f.bookmarks().name(0), QStringLiteral("abc"));
        QCOMPARE(f.bookmarks().comment(0), QStringLiteral("xy"));
        QCOMPARE(f.bookmarks().entries(0), (Entries{{"http://a", "t"}}));
        // The name is checked as it will be stored.
        QCOMPARE(f.bookmarks().insertEmptyAtTop("a" + em(2) + "bc", "c"),
                 BookmarkCollection::InsertResult::NameExists);
    }

    void sortsListsByNameWithoutRegardToCaseInTurn()
    {
        Fixture f;
        f.loadNamed({"b", "B", "a", "C", "b"});
        // A fresh direction makes the first sort ascending and the second descending; after two
        // calls the direction reports ascending again.
        NameSortDirection direction;
        f.bookmarks().sortByName(direction);
        // Equal names keep their order, "b" before "B" as they stood.
        QCOMPARE(f.bookmarks().names(), (QStringList{"a", "b", "B", "b", "C"}));
        QCOMPARE(f.bookmarks().line(1), lineText("b", entryText("http://b", "b"), "c"));
        f.bookmarks().sortByName(direction);
        QCOMPARE(f.bookmarks().names(), (QStringList{"C", "b", "B", "b", "a"}));
        QVERIFY(direction.isAscending());
    }

    void sortsBookmarksByTitleKeepingEqualTitlesInTurn()
    {
        Fixture f;
        f.bookmarks().load();
        f.bookmarks().insertAtTop("L", "c",
                                  {{"1", "same"}, {"2", "Alpha"}, {"3", "same"}, {"4", "b"}});
        NameSortDirection direction;
        // The two "same" titles keep their entry order, 1 before 3, when ascending.
        f.bookmarks().sortEntries(0, direction);
        QCOMPARE(f.bookmarks().entries(0),
                 (Entries{{"2", "Alpha"}, {"4", "b"}, {"1", "same"}, {"3", "same"}}));
        f.bookmarks().sortEntries(0, direction);
        // Descending reverses the two equal titles: their keys end with their positions.
        QCOMPARE(f.bookmarks().entries(0),
                 (Entries{{"3", "same"}, {"1", "same"}, {"4", "b"}, {"2", "Alpha"}}));
    }

    void movesBookmarksAndListsBySelection_data()
    {
        QTest::addColumn<int>("move");
        QTest::addColumn<QList<int>>("selection");
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<QList<int>>("selected");
        // Lists b and d (positions 1 and 3) are selected out of a to e; selected gives their
        // positions after the move, so up one puts b at 0 and d at 2.
        const QList<int> bd{1, 3};
        QTest::newRow("top") << int(Move::ToTop) << bd << QStringList{"b", "d", "a", "c", "e"}
                             << QList<int>{0, 1};
        QTest::newRow("up") << int(Move::UpOne) << bd << QStringList{"b", "a", "d", "c", "e"}
                            << QList<int>{0, 2};
        QTest::newRow("down") << int(Move::DownOne) << bd << QStringList{"a", "c", "b", "e", "d"}
                              << QList<int>{2, 4};
        QTest::newRow("bottom") << int(Move::ToBottom) << bd << QStringList{"a", "c", "e", "b", "d"}
                                << QList<int>{3, 4};
    }
    void movesBookmarksAndListsBySelection()
    {
        QFETCH(int, move);
        QFETCH(QList<int>, selection);
        QFETCH(QStringList, order);
        QFETCH(QList<int>, selected);
        Fixture f;
        f.loadNamed({"a", "b", "c", "d", "e"});
        // The result tests false when nothing moved; here it must hold the new positions of the
        // selection.
        const auto moved = f.bookmarks().moveLists(Move(move), selection);
        QVERIFY(moved);
        QCOMPARE(moved->selected, selected);
        QCOMPARE(f.bookmarks().names(), order);
        // The same move on bookmarks within one list must give the same order and positions, since
        // titles a to e mirror the list names.
        f.bookmarks().insertAtTop("L", "c", entries({"a", "b", "c", "d", "e"}));
        QCOMPARE(f.bookmarks().moveEntries(0, Move(move), selection), selected);
        QCOMPARE(titles(f.bookmarks().entries(0)), order);
    }

    void aListMadeCurrentRegeneratesTheRegistrationPage()
    {
        Fixture f;
        // The addresses and titles carry HTML-special characters and quotes, so the page can be
        // checked for escaping.
        const Entries marks{{"https://a.example/?q=1&r=<2>", "<script>alert(1)</script>"},
                            {"/home/u/x\"y", "O'Neil & Sons"}};
        f.bookmarks().load();
        f.bookmarks().insertAtTop("L", "c", marks);
        QSignalSpy shown(&f.switcher(), &RegistrationListSwitch::pageRequested);
        // Copies list 0's bookmarks into the registration list in order and requests the page
        // once.
        f.switcher().makeListCurrent(0, false);
        QCOMPARE(f.registrations().entries(),
                 (QList<RegistrationEntry>{{marks[0].address, marks[0].title},
                                           {marks[1].address, marks[1].title}}));
        QCOMPARE(shown.size(), 1);
        const QString page = TextCodec::decode(f.pageBytes());
        for (const BookmarkEntry &mark : marks) {
            QVERIFY2(page.contains(htmlEscaped(mark.title)), qPrintable(mark.title));
            QVERIFY2(page.contains(htmlEscaped(mark.address)), qPrintable(mark.address));
        }
        // Neither the raw script tag nor the unescaped quote may reach the page.
        QVERIFY(!page.contains("<script>alert"));
        QVERIFY(!page.contains("x\"y"));
        // OK and a double click keep no copy of the list they replace.
        QVERIFY(!f.switcher().hasPrevious());
    }

    void firstListAndRestore_data()
    {
        QTest::addColumn<QStringList>("registered");
        QTest::addColumn<QStringList>("firstList"); // empty: no bookmark list at all
        QTest::addColumn<bool>("collectionEmpty");
        QTest::addColumn<int>("beeps");
        QTest::addColumn<QStringList>("afterFirst");
        QTest::newRow("first list")
            << QStringList{"r1", "r2"} << QStringList{"b1"} << false << 0 << QStringList{"b1"};
        // With an empty registration list the switch only beeps: the list stays empty and nothing
        // is kept for undo.
        QTest::newRow("empty registration list only beeps")
            << QStringList{} << QStringList{"b1"} << false << 1 << QStringList{};
        // With no bookmark list the registration list is emptied; undo brings r1 back, and then
        // there is nothing to return to.
        QTest::newRow("empty collection empties the registration list")
            << QStringList{"r1"} << QStringList{} << true << 0 << QStringList{};
    }
    void firstListAndRestore()
    {
        QFETCH(QStringList, registered);
        QFETCH(QStringList, firstList);
        QFETCH(bool, collectionEmpty);
        QFETCH(int, beeps);
        QFETCH(QStringList, afterFirst);
        Fixture f;
        f.bookmarks().load();
        if (!collectionEmpty)
            f.bookmarks().insertAtTop("first", "c", entries(firstList));
        // toRegistrations turns the bookmark titles into registration names, which the later
        // names() comparisons rely on.
        f.registrations().setEntries(RegistrationListSwitch::toRegistrations(entries(registered)));
        f.switcher().makeFirstListCurrent();
        QCOMPARE(f.services.beeper.count, beeps);
        QCOMPARE(titles(f.switcher().registrationEntries()), afterFirst);
        if (beeps > 0) {
            QVERIFY(!f.switcher().hasPrevious());
            return;
        }
        // The page written for the first list is kept, so a second undo can be shown to restore it
        // exactly.
        const QByteArray page = f.pageBytes();
        // Undo swaps back, and undoing again returns to where it was.
        f.switcher().restorePrevious();
        QCOMPARE(titles(f.switcher().registrationEntries()), registered);
        QCOMPARE(f.registrations().names(), registered);
        if (afterFirst.isEmpty())
            return; // nothing was kept to go back to
        f.switcher().restorePrevious();
        QCOMPARE(titles(f.switcher().registrationEntries()), afterFirst);
        QCOMPARE(f.pageBytes(), page);
    }

    void switchingKeepsTheListItReplaces()
    {
        Fixture f;
        f.bookmarks().load();
        f.bookmarks().insertAtTop("L", "c", entries({"b"}));
        f.registrations().setEntries(RegistrationListSwitch::toRegistrations(entries({"r"})));
        // Passing true keeps the replaced registration list as the previous one, which
        // restorePrevious then brings back.
        f.switcher().makeListCurrent(0, true);
        QCOMPARE(f.registrations().previousEntries(),
                 RegistrationListSwitch::toRegistrations(entries({"r"})));
        f.switcher().restorePrevious();
        QCOMPARE(f.registrations().names(), QStringList{"r"});
    }

    void folderMenuBookmarksComeFromTheSecondList()
    {
        Fixture f;
        f.bookmarks().load();
        // With no lists there are no shortcuts.
        QVERIFY(f.collections.bookmarkShortcuts(8).isEmpty());
        QStringList many;
        for (int i = 0; i < 9; ++i)
            many.append(QString::number(i));
        // Each insert goes to the top, so "second" ends at position 1; its nine bookmarks are cut
        // to the eight requested, the last being title 7.
        f.bookmarks().insertAtTop("second", "c", entries(many));
        f.bookmarks().insertAtTop("first", "c", entries({"x"}));
        const auto shortcuts = f.collections.bookmarkShortcuts(8);
        QCOMPARE(shortcuts.size(), 8);
        QCOMPARE(shortcuts.at(7), (BrowserPaneBookmarks::Shortcut{"http://x/7", "7"}));
    }
};

QTEST_GUILESS_MAIN(TestBookmarkCollection)
#include "tst_bookmarkcollection.moc"
