/*
 * Tests PlaylistTable, which gives each list a D-Bus object path as its id and pages through the
 * lists in a chosen order. An id can be turned back into a list index with find(), which follows
 * the list by name, not by its place. page() takes an index, a maximum count, an ordering name and
 * a direction.
 */
#include "desktop/PlaylistTable.h"

#include <QTest>

using namespace kaede;

namespace {

// Reduces entries to their names so whole pages can be compared as one string list.
QStringList namesOf(const QList<PlaylistTable::Entry> &entries)
{
    QStringList names;
    for (const PlaylistTable::Entry &entry : entries)
        names.append(entry.name);
    return names;
}

} // namespace

class TestPlaylistTable : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void idsFollowTheListNotItsPlace();
    void pages_data();
    void pages();
};

void TestPlaylistTable::idsFollowTheListNotItsPlace()
{
    // The names include a repeated name, markup and an emoji, to test the ids against awkward
    // input.
    const PlaylistTable table({"夜", "朝", "夜", "<b>&amp;</b> 😀"});
    QCOMPARE(table.count(), 4);
    QSet<QString> ids;
    for (const PlaylistTable::Entry &entry : table.entries()) {
        // A valid object path whatever the name holds.
        QVERIFY2(QDBusObjectPath(entry.id.path()).path() == entry.id.path(),
                 qPrintable(entry.id.path()));
        QVERIFY(entry.id.path().startsWith("/org/mpris/MediaPlayer2/kaede/playlist/"));
        ids.insert(entry.id.path());
        // Each id leads back to its own list's index.
        QCOMPARE(table.find(entry.id), entry.list);
    }
    QCOMPARE(ids.size(), 4); // two lists of one name are two playlists

    // Moved to the top, a list keeps its id; an id of a list that is gone finds nothing.
    const PlaylistTable moved({"<b>&amp;</b> 😀", "夜", "朝", "夜"});
    QCOMPARE(moved.find(table.entries().at(3).id), 0);
    QCOMPARE(moved.find(table.entries().at(1).id), 2);
    const PlaylistTable renamed({"夜", "昼", "夜"});
    // A table without "朝" finds nothing for its id, and a made-up id also gives -1.
    QCOMPARE(renamed.find(table.entries().at(1).id), -1);
    QCOMPARE(renamed.find(QDBusObjectPath("/org/mpris/MediaPlayer2/kaede/playlist/x_0")), -1);
}

void TestPlaylistTable::pages_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("maxCount");
    QTest::addColumn<QString>("ordering");
    QTest::addColumn<bool>("reversed");
    QTest::addColumn<QStringList>("names");
    // The table is b, C, a. Alphabetical order ignores case (a, b, C). Reversed it is C, b, a, so
    // index 1 with a count of 1 gives "b". An unknown ordering falls back to the user order.
    QTest::newRow("user order") << 0 << 10 << "User" << false << QStringList{"b", "C", "a"};
    QTest::newRow("user, reversed") << 0 << 10 << "User" << true << QStringList{"a", "C", "b"};
    QTest::newRow("alphabetical, any case")
        << 0 << 10 << "Alphabetical" << false << QStringList{"a", "b", "C"};
    QTest::newRow("alphabetical, reversed, paged")
        << 1 << 1 << "Alphabetical" << true << QStringList{"b"};
    QTest::newRow("unknown ordering") << 0 << 2 << "CreationDate" << false << QStringList{"b", "C"};
    // An index past the end or a count of zero gives an empty page.
    QTest::newRow("past the end") << 3 << 10 << "User" << false << QStringList{};
    QTest::newRow("nothing asked for") << 0 << 0 << "User" << false << QStringList{};
}

void TestPlaylistTable::pages()
{
    QFETCH(int, index);
    QFETCH(int, maxCount);
    QFETCH(QString, ordering);
    QFETCH(bool, reversed);
    QFETCH(QStringList, names);
    const PlaylistTable table({"b", "C", "a"});
    QCOMPARE(namesOf(table.page(index, maxCount, ordering, reversed)), names);
}

QTEST_GUILESS_MAIN(TestPlaylistTable)
#include "tst_playlisttable.moc"
