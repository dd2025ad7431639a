/*
 * Checks the song collection: its file format, reading limits, edits, inserts, moves, sorts,
 * background loading, and the tab caption file. Each list is one line in which numbered markers,
 * written here as m(n), frame the name (m(1)..m(2)), each song (m(3)..m(4)) and the comment
 * (m(5)..m(6)). Fixture gives every test its own temporary settings folder; tests write raw lines
 * with write() or loadLines() and then compare either the parsed lists or the exact line and file
 * bytes after each change. The SelectionMoves tests also check that list and song moves reorder by
 * the same order table.
 */
#include "collections/CollectionTabCaption.h"
#include "collections/CollectionsTexts.h"
#include "collections/SelectionMoves.h"
#include "collections/SongCollection.h"
#include "collections/SongListRecord.h"
#include "platform/NameSortDirection.h"
#include "platform/RegularFile.h"
#include "settings/SettingsFolder.h"
#include "support/TestFiles.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace kaede;
namespace texts = kaede::collectionsTexts;
using SelectionMoves::Move;

namespace {

QString m(int number)
{
    return texts::songMarker(number);
}

// Builds a list line from name, songs and comment, so tests need not spell out every marker.
QString line(const QString &name, const QStringList &songs, const QString &comment)
{
    return SongListRecord{name, songs, comment}.toLine();
}

struct Fixture {
    QTemporaryDir dir;
    SettingsFolder settings{dir.path(), dir.path()};
    SongCollection collection{settings};

    QString filePath() const { return settings.filePath(texts::songCollectionFile()); }
    QByteArray fileBytes() const { return test::readBytes(filePath()); }
    void write(const QStringList &lines)
    {
        test::writeBytes(filePath(), test::settingsBytes(lines));
    }
    void loadLines(const QStringList &lines)
    {
        write(lines);
        collection.load();
    }
    // n lists named L0 ... with one song each.
    void loadLists(int count)
    {
        QStringList lines;
        for (int i = 0; i < count; ++i)
            lines.append(line(QStringLiteral("L%1").arg(i), {QStringLiteral("/m/%1.mp3").arg(i)},
                              QStringLiteral("c")));
        loadLines(lines);
    }
};

} // namespace

class TestSongCollection : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fileWrittenByTheProgramReadsBackByteForByte_data()
    {
        QTest::addColumn<QString>("path");
        // A path cp932 can hold keeps the whole file in cp932 with no byte-order mark.
        QTest::newRow("cp932") << QStringLiteral("/音楽/アルバム/曲 1.mp3");
        // A path cp932 cannot hold turns the whole file into UTF-8 with a byte-order mark.
        QTest::newRow("outside cp932") << QStringLiteral("/music/Café/Björk 한국 🎵.mp3");
    }
    void fileWrittenByTheProgramReadsBackByteForByte()
    {
        QFETCH(QString, path);
        QByteArray written;
        {
            Fixture f;
            f.collection.load();
            // The lists end up in the order 空にした, 二曲, 空, because each insert goes on top; removing
            // the only song of 空にした leaves it empty.
            QCOMPARE(f.collection.insertEmptyAtTop("空", "作っただけ"),
                     SongCollection::InsertResult::Inserted);
            f.collection.insertAtTop("二曲", "コメント", {path, "/m/b.wav"});
            f.collection.insertAtTop("空にした", "c", {"/m/x.mp3"});
            f.collection.removeSongs(0, {0});
            written = f.fileBytes();
            // The "/音楽" row is the one cp932 can hold, so it alone is written without the UTF-8
            // byte-order mark; either way the file is expected to end in "\r\n\r\n".
            QCOMPARE(written.startsWith("\xEF\xBB\xBF"), !path.startsWith("/音楽"));
            QVERIFY(written.endsWith("\r\n\r\n"));
        }
        Fixture g;
        test::writeBytes(g.filePath(), written);
        g.collection.load();
        QCOMPARE(g.collection.names(), (QStringList{"空にした", "二曲", "空"}));
        QCOMPARE(g.collection.comment(1), QStringLiteral("コメント"));
        QCOMPARE(g.collection.songs(1), (QStringList{path, "/m/b.wav"}));
        QVERIFY(g.collection.songs(0).isEmpty());
        QVERIFY(g.collection.songs(2).isEmpty());
        // Saving the collection read back from those bytes must reproduce them exactly.
        QVERIFY(g.collection.save());
        QCOMPARE(g.fileBytes(), written);
    }

    void emptyCollectionIsOneEmptyLine()
    {
        Fixture f;
        f.collection.load();
        QVERIFY(f.collection.isEmpty());
        f.collection.insertAtTop("a", "c", {});
        f.collection.removeAll();
        // Removing every list still leaves a file holding a single line break.
        QCOMPARE(f.fileBytes(), QByteArray("\r\n"));
    }

    // The song part of a line after each kind of change.
    void songPartOfTheLine()
    {
        Fixture f;
        f.collection.load();
        f.collection.insertEmptyAtTop("N", "C");
        // A list created empty holds one empty song pair, m(3) followed at once by m(4).
        const QString createdEmpty = m(1) + "N" + m(2) + m(3) + m(4) + m(5) + "C" + m(6);
        QCOMPARE(f.collection.line(0), createdEmpty);
        QVERIFY(f.collection.songs(0).isEmpty());

        // Editing keeps the song part byte for byte, the empty song too.
        QVERIFY(f.collection.edit(0, "N2", "C2"));
        QCOMPARE(f.collection.line(0), m(1) + "N2" + m(2) + m(3) + m(4) + m(5) + "C2" + m(6));

        // Copying two songs into a list created empty leaves exactly those two.
        QCOMPARE(f.collection.appendSongs(0, {"/p1.mp3", "/p2.mp3"}),
                 SongCollection::AppendResult::Appended);
        QCOMPARE(f.collection.line(0), m(1) + "N2" + m(2) + m(3) + "/p1.mp3" + m(4) + m(3) +
                                           "/p2.mp3" + m(4) + m(5) + "C2" + m(6));

        // Removing every song leaves no song part at all.
        QVERIFY(f.collection.removeSongs(0, {0, 1}));
        // After removing songs, an emptied list has no pair at all: m(2) is followed straight by
        // m(5), unlike a list created empty.
        QCOMPARE(f.collection.line(0), m(1) + "N2" + m(2) + m(5) + "C2" + m(6));
    }

    void editKeepsAnOddSongPartVerbatim()
    {
        Fixture f;
        // Text between the song parts that the program never writes survives an edit untouched.
        const QString odd =
            m(1) + "N" + m(2) + "junk" + m(3) + "/a.mp3" + m(4) + "x" + m(5) + "C" + m(6);
        f.loadLines({odd});
        QVERIFY(f.collection.edit(0, "名前", "注"));
        QCOMPARE(f.collection.line(0),
                 m(1) + "名前" + m(2) + "junk" + m(3) + "/a.mp3" + m(4) + "x" + m(5) + "注" + m(6));
    }

    void firstEmptySongEndsTheList()
    {
        Fixture f;
        // The empty pair after "/a" stops reading, so "/b" is never read.
        f.loadLines({m(1) + "N" + m(2) + m(3) + "/a" + m(4) + m(3) + m(4) + m(3) + "/b" + m(4) +
                     m(5) + "C" + m(6)});
        QCOMPARE(f.collection.songs(0), QStringList{"/a"});
    }

    void surplusListsAndSongsAreNotRead()
    {
        Fixture f;
        QStringList songs;
        for (int i = 0; i < 3005; ++i)
            songs.append(QStringLiteral("/s%1").arg(i));
        // 3003 lines, the first with 3005 songs, both over the limits, are cut to kMaxLists lists
        // and kMaxSongs songs.
        QStringList lines(3003, line("x", {"/a"}, "c"));
        lines[0] = line("many", songs, "c");
        f.loadLines(lines);
        QCOMPARE(f.collection.count(), SongCollection::kMaxLists);
        QCOMPARE(f.collection.songs(0).size(), SongCollection::kMaxSongs);
    }

    void removeAboutHalfKeepsTheNewer_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("kept");
        // Expected counts for 3 to 12 lists, taken as the test's table of results.
        const int kept[] = {2, 3, 3, 3, 4, 5, 5, 5, 6, 7};
        for (int n = 3; n <= 12; ++n)
            QTest::addRow("%d lists", n) << n << kept[n - 3];
    }
    void removeAboutHalfKeepsTheNewer()
    {
        QFETCH(int, count);
        QFETCH(int, kept);
        Fixture f;
        f.loadLists(count);
        f.collection.removeAboutHalf();
        QCOMPARE(f.collection.count(), kept);
        // The remaining lists are the first ones, L0 to L(kept-1), and reloading the file shows
        // the removal was saved.
        QCOMPARE(f.collection.name(kept - 1), QStringLiteral("L%1").arg(kept - 1));
        SongCollection reread(f.settings);
        reread.load();
        QCOMPARE(reread.count(), kept);
    }

    void movesKeepTheRelativeOrder_data()
    {
        QTest::addColumn<int>("move");
        QTest::addColumn<QList<int>>("selection");
        QTest::addColumn<QList<int>>("order");
        QTest::addColumn<QList<int>>("selected");
        const auto top = static_cast<int>(Move::ToTop);
        const auto up = static_cast<int>(Move::UpOne);
        const auto down = static_cast<int>(Move::DownOne);
        const auto bottom = static_cast<int>(Move::ToBottom);
        using L = QList<int>;
        // Each order lists the old indices in their new places; moving 1 and 3 of five to the top
        // gives 1, 3, 0, 2, 4 with the moved items now at 0 and 1.
        QTest::newRow("top") << top << L{1, 3} << L{1, 3, 0, 2, 4} << L{0, 1};
        QTest::newRow("up, apart") << up << L{1, 3} << L{1, 0, 3, 2, 4} << L{0, 2};
        QTest::newRow("up, a block") << up << L{2, 3} << L{0, 2, 3, 1, 4} << L{1, 2};
        QTest::newRow("down, apart") << down << L{0, 2} << L{1, 0, 3, 2, 4} << L{1, 3};
        QTest::newRow("down, a block") << down << L{1, 2} << L{0, 3, 1, 2, 4} << L{2, 3};
        QTest::newRow("bottom") << bottom << L{0, 2} << L{1, 3, 4, 0, 2} << L{3, 4};
    }
    void movesKeepTheRelativeOrder()
    {
        QFETCH(int, move);
        QFETCH(QList<int>, selection);
        QFETCH(QList<int>, order);
        QFETCH(QList<int>, selected);
        // apply returns an empty result when the move is refused, as
        // movesThatWouldLeaveTheListAreRefused checks.
        const auto result = SelectionMoves::apply(static_cast<Move>(move), 5, selection);
        QVERIFY(result);
        QCOMPARE(result->order, order);
        QCOMPARE(result->selected, selected);

        // The same move on the lists of a collection and on the songs of one list.
        Fixture f;
        f.loadLists(5);
        QStringList paths;
        for (int i = 0; i < 5; ++i)
            paths.append(QStringLiteral("/m/%1.mp3").arg(i));
        f.collection.setSongs(0, paths);
        // moveSongs yields the new selected positions, while moveLists yields a result carrying
        // them; both must match the pure SelectionMoves outcome.
        QCOMPARE(*f.collection.moveSongs(0, static_cast<Move>(move), selection), selected);
        QCOMPARE(f.collection.songs(0), SelectionMoves::reordered(paths, order));
        const QStringList names = f.collection.names();
        QCOMPARE(f.collection.moveLists(static_cast<Move>(move), selection)->selected, selected);
        QCOMPARE(f.collection.names(), SelectionMoves::reordered(names, order));
    }

    void movesThatWouldLeaveTheListAreRefused()
    {
        // One selected item at the edge refuses the whole move, and an empty selection is refused
        // as well.
        QVERIFY(!SelectionMoves::apply(Move::UpOne, 3, {0, 2}));
        QVERIFY(!SelectionMoves::apply(Move::DownOne, 3, {1, 2}));
        QVERIFY(!SelectionMoves::apply(Move::ToTop, 3, {}));
    }

    void songSortKeyEndsWithTheOldPosition()
    {
        // The key is the path followed by the old position padded to four digits.
        QCOMPARE(SongCollection::songSortKey("/a.mp3", 0), QStringLiteral("/a.mp30000"));
        QCOMPARE(SongCollection::songSortKey("/a.mp3", 12), QStringLiteral("/a.mp30012"));
    }

    void sortingSongsAlternatesAndOrdersByTheWholeKey()
    {
        Fixture f;
        f.loadLists(1);
        // "/x/a0" at position 0 has the key "/x/a00000", before "/x/a" at 2 ("/x/a0002"): the
        // bare paths would sort the other way.
        f.collection.setSongs(0, {"/x/a0", "/x/B", "/x/a", "/x/b"});
        NameSortDirection direction;
        // Keys are "/x/a00000", "/x/B0001", "/x/a0002", "/x/b0003"; ascending order compares them
        // without regard to case and so puts "/x/a0" first, and B before b by position; each sort
        // flips the direction.
        f.collection.sortSongs(0, direction);
        QCOMPARE(f.collection.songs(0), (QStringList{"/x/a0", "/x/a", "/x/B", "/x/b"}));
        QVERIFY(!direction.isAscending());
        f.collection.sortSongs(0, direction);
        QCOMPARE(f.collection.songs(0), (QStringList{"/x/b", "/x/B", "/x/a", "/x/a0"}));
        QVERIFY(direction.isAscending());
    }

    void sameSongTwiceKeepsItsCopiesInOrder()
    {
        Fixture f;
        f.loadLists(1);
        f.collection.setSongs(0, {"/d", "/a", "/d"});
        NameSortDirection direction;
        // The two "/d" copies have different positions in their keys, so neither is lost.
        f.collection.sortSongs(0, direction);
        QCOMPARE(f.collection.songs(0), (QStringList{"/a", "/d", "/d"}));
        QCOMPARE(f.collection.songs(0).size(), 3);
    }

    void sortingListsByNameIgnoresCaseAndLosesNothing()
    {
        Fixture f;
        f.loadLines({line("b", {"/1"}, "c1"), line("A", {"/2"}, "c2"), line("a", {"/3"}, "c3"),
                     line("C", {"/4"}, "c4")});
        NameSortDirection direction;
        // Case is ignored, so "A" and "a" keep their file order in both directions; songs and
        // comments move with their names, as list 2 "b" still shows.
        f.collection.sortByName(direction);
        QCOMPARE(f.collection.names(), (QStringList{"A", "a", "b", "C"}));
        QCOMPARE(f.collection.songs(2), QStringList{"/1"});
        QCOMPARE(f.collection.comment(2), QStringLiteral("c1"));
        f.collection.sortByName(direction);
        QCOMPARE(f.collection.names(), (QStringList{"C", "b", "A", "a"}));
    }

    void insertIsRefusedWhenTheNameExistsOrTheCollectionIsFull()
    {
        Fixture f;
        f.loadLists(SongCollection::kMaxLists);
        const QByteArray before = f.fileBytes();
        // A full collection refuses both kinds of insert and leaves the file untouched.
        QCOMPARE(f.collection.insertAtTop("new", "c", {"/a"}), SongCollection::InsertResult::Full);
        QCOMPARE(f.collection.insertEmptyAtTop("new", "c"), SongCollection::InsertResult::Full);
        QCOMPARE(f.collection.count(), SongCollection::kMaxLists);
        QCOMPARE(f.fileBytes(), before);

        // Removing L5 makes room, so the next refusal comes from the existing name L7.
        f.collection.removeLists({5});
        QCOMPARE(f.collection.insertAtTop("L7", "c", {}), SongCollection::InsertResult::NameExists);
        // Exact comparison: another letter case is another name.
        QCOMPARE(f.collection.insertAtTop("l7", "c", {}), SongCollection::InsertResult::Inserted);
        QCOMPARE(f.collection.name(0), QStringLiteral("l7"));
        QCOMPARE(f.collection.name(1), QStringLiteral("L0"));
    }

    void appendStopsAtTheSongLimit()
    {
        Fixture f;
        f.loadLists(1);
        QStringList songs;
        for (int i = 0; i < SongCollection::kMaxSongs - 1; ++i)
            songs.append(QStringLiteral("/s%1").arg(i));
        f.collection.setSongs(0, songs);
        const QString before = f.collection.line(0);
        // One slot remains, so appending two songs is refused whole, and one fits.
        QCOMPARE(f.collection.appendSongs(0, {"/x", "/y"}),
                 SongCollection::AppendResult::TooManySongs);
        QCOMPARE(f.collection.line(0), before);
        QCOMPARE(f.collection.appendSongs(0, {"/x"}), SongCollection::AppendResult::Appended);
        QCOMPARE(f.collection.songs(0).size(), SongCollection::kMaxSongs);
    }

    void aLineWithoutMarkersIsKeptAsItStands()
    {
        Fixture f;
        // A line without name markers is named by texts::unreadableListName(2), yet its song is
        // still read.
        const QString broken = QStringLiteral("これは壊れた行") + m(3) + "/a.mp3" + m(4);
        f.loadLines({line("one", {"/1"}, "c"), broken, line("three", {"/3"}, "c")});
        QCOMPARE(f.collection.names(), (QStringList{"one", texts::unreadableListName(2), "three"}));
        QVERIFY(!f.collection.isReadable(1));
        QCOMPARE(f.collection.songs(1), QStringList{"/a.mp3"});
        // Edit, append and song removal are all refused on an unreadable list.
        QVERIFY(!f.collection.edit(1, "n", "c"));
        QCOMPARE(f.collection.appendSongs(1, {"/b"}), SongCollection::AppendResult::Unreadable);
        QVERIFY(!f.collection.removeSongs(1, {0}));
        // Moving and writing leave it byte for byte.
        f.collection.moveLists(Move::ToTop, {1});
        QCOMPARE(f.collection.line(0), broken);
        SongCollection reread(f.settings);
        reread.load();
        QCOMPARE(reread.line(0), broken);
        QCOMPARE(reread.count(), 3);
    }

    void namesAndCommentsStayOnOneLine()
    {
        Fixture f;
        f.collection.load();
        // Line breaks and marker characters are removed from names and comments, and a song path
        // containing a line break is dropped.
        f.collection.insertAtTop("a\r\nb\nc" + m(2), "x" + m(5) + "y\r", {"/p", "/bad\nline"});
        QCOMPARE(f.collection.name(0), QStringLiteral("abc"));
        QCOMPARE(f.collection.comment(0), QStringLiteral("xy"));
        QCOMPARE(f.collection.songs(0), QStringList{"/p"});
        // cleanText returns an empty string for this text, which contains m(1).
        QCOMPARE(SongListRecord::cleanText("ЁЖ" + m(1) + "Й001ЫЭЮ"), QString());
    }

    void loadsInTheBackground()
    {
        Fixture f;
        // Far larger than the other settings files may be.
        QVERIFY(f.settings.sizeLimit(texts::songCollectionFile()) > RegularFile::kMaxSize);
        f.write({line("bg", {"/a"}, "c")});
        QSignalSpy loaded(&f.collection, &SongCollection::loaded);
        f.collection.loadInBackground();
        // QTRY_VERIFY keeps running the event loop until the background load finishes, after which
        // loaded has fired once.
        QTRY_VERIFY(f.collection.isLoaded());
        QCOMPARE(loaded.count(), 1);
        QCOMPARE(f.collection.names(), QStringList{"bg"});
    }

    void tabCaptionFile()
    {
        Fixture f;
        CollectionTabCaption caption(f.settings);
        // Loading with no caption file writes the song collection caption to it.
        caption.load();
        QCOMPARE(caption.caption(), texts::songCollectionTabCaption());
        const QString file = f.settings.filePath(texts::tabCaptionFile());
        QCOMPARE(test::readBytes(file), test::settingsBytes({texts::songCollectionTabCaption()}));
        // Choosing the bookmark collection does not rewrite the file, so a restart still opens the
        // song collection.
        caption.setBookmarkCollection();
        QVERIFY(!caption.opensSongCollection());
        // Only the song collection writes its caption: after a restart the tab reads it again.
        QCOMPARE(test::readBytes(file), test::settingsBytes({texts::songCollectionTabCaption()}));
        test::writeBytes(file, test::settingsBytes({texts::bookmarkCollectionTabCaption()}));
        // A caption written to the file from outside is read back by the next load.
        caption.load();
        QCOMPARE(caption.caption(), texts::bookmarkCollectionTabCaption());
    }
};

QTEST_GUILESS_MAIN(TestSongCollection)
#include "tst_songcollection.moc"
