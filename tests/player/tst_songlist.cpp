/*
 * Tests SongList, the editable song list behind the player: its list file, its row texts, its
 * focus, selection and current-song tracking, and its editing commands. Each Fixture wires a fresh
 * temporary settings folder, options, a sort direction and a fake beeper and clipboard into one
 * SongList. Tables name songs by letters through songs() and read results back through letters().
 * A refused command shows up as a beep count. Other changes show up through the rowsReset and
 * moveOrCopyRequested signals and through the bytes of the list file, which every accepted change
 * rewrites at once.
 */
#include "platform/NameSortDirection.h"
#include "player/PlayerTexts.h"
#include "player/SongList.h"
#include "player/SongPath.h"
#include "settings/SettingsFolder.h"
#include "support/FakeServices.h"
#include "support/TestFiles.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace kaede;
namespace texts = kaede::playerTexts;

namespace {

// Paths "/m/A.mp3", "/m/B.mp3", ... from a string of letters, so that tables stay readable.
QStringList songs(const QString &letters)
{
    QStringList paths;
    for (QChar letter : letters)
        paths.append(QString("/m/%1.mp3").arg(letter));
    return paths;
}

QString letters(const QStringList &paths)
{
    // Joins each path's base name, so "/m/A.mp3", "/m/B.mp3" gives "AB". This relies on every name
    // in the tables being a single character.
    QString text;
    for (const QString &path : paths)
        text += SongPath::baseName(path);
    return text;
}

struct Fixture {
    // Default member initializers run in declaration order: dir comes first so settings can use
    // its path, and list comes last because it takes references to everything above it.
    QTemporaryDir dir;
    SettingsFolder settings{dir.path(), dir.path()};
    LastRunFile::Values options;
    NameSortDirection direction;
    test::FakeServices services;
    SongList list{settings, options, direction, services.beeper, services.clipboard};

    // The same file name that SongList saves to, so tests can read and compare its raw bytes.
    QString listFile() const { return settings.filePath(texts::songListFileName()); }
};

} // namespace

class TestSongList : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rowTexts_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("withFolders");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("sample");
        // The wide separator goes between folder and name in a row, the narrow one in a sample.
        const QString wide = texts::rowSeparator();
        const QString narrow = texts::sampleSeparator();
        QTest::newRow("folder and name")
            << "/music/Album/song.mp3" << true << "Album" + wide + "song"
            << "Album" + narrow + "song";
        QTest::newRow("name alone") << "/music/Album/song.mp3" << false << "song"
                                    << "song";
        // Only the last extension is removed, so "a.b.mp3" shows as "a.b".
        QTest::newRow("last extension only") << "/m/a.b.mp3" << false << "a.b"
                                             << "a.b";
        // A file in the root folder shows "/" as its folder.
        QTest::newRow("root folder") << "/x.wav" << true << "/" + wide + "x"
                                     << "/" + narrow + "x";
        // Extension stripping touches only the file name: the folder "x.mp3.bak" is kept whole,
        // and "notes.txt" becomes "notes".
        QTest::newRow("dotted folder")
            << "/d/x.mp3.bak/notes.txt" << true << "x.mp3.bak" + wide + "notes"
            << "x.mp3.bak" + narrow + "notes";
        QTest::newRow("no extension") << "/m/Track" << false << "Track"
                                      << "Track";
    }
    void rowTexts()
    {
        QFETCH(QString, path);
        QFETCH(bool, withFolders);
        QFETCH(QString, row);
        QFETCH(QString, sample);
        QCOMPARE(SongPath::rowText(path, withFolders), row);
        QCOMPARE(SongPath::sampleText(path, withFolders), sample);
    }

    void savesAndLoadsTheListFileExactly()
    {
        Fixture f;
        const QStringList paths{"/music/曲/一.mp3", "/music/Café/ü 😀.wav", "/m/a.mp3"};
        f.list.setPaths(paths);
        QVERIFY(f.list.save());
        Fixture g;
        // Copying f's file byte for byte into g's folder shows that the file alone carries the
        // paths, non-ASCII names included. Loading emits rowsReset exactly once.
        test::writeBytes(g.listFile(), test::readBytes(f.listFile()));
        QSignalSpy reset(&g.list, &SongList::rowsReset);
        g.list.load();
        QCOMPARE(g.list.paths(), paths);
        QCOMPARE(reset.size(), 1);
    }

    void anEmptyListIsOneEmptyLine()
    {
        Fixture f;
        f.list.save();
        // Saving an empty list writes a single CR LF.
        QCOMPARE(test::readBytes(f.listFile()), QByteArray("\r\n"));
        f.list.setPaths(songs("AB"));
        f.list.load();
        QCOMPARE(f.list.paths(), songs("AB")); // a new file leaves the list alone
        // g's folder has no list file, so loading leaves its list empty.
        Fixture g;
        g.list.load();
        QVERIFY(g.list.isEmpty());
    }

    void keepsAtMost3001Songs()
    {
        Fixture f;
        QStringList many;
        // 3100 is more than kMaxSongs, so setPaths keeps only kMaxSongs of them. Once the list is
        // full, append refuses and returns false.
        for (int i = 0; i < 3100; ++i)
            many.append(QString("/m/%1.mp3").arg(i));
        f.list.setPaths(many);
        QCOMPARE(f.list.count(), SongList::kMaxSongs);
        QVERIFY(!f.list.append("/m/more.mp3"));
    }

    void refreshPutsTheFocusOnTheCurrentSong_data()
    {
        QTest::addColumn<QStringList>("paths");
        QTest::addColumn<QString>("current");
        QTest::addColumn<int>("focus");
        QTest::newRow("found") << songs("ABC") << "/m/B.mp3" << 1;
        // With duplicates the focus lands on the last matching row: in "ABAC", A is in rows 0 and
        // 2, and the focus goes to 2. With no match the focus is row 0, and with an empty list it
        // is -1.
        QTest::newRow("last of duplicates") << songs("ABAC") << "/m/A.mp3" << 2;
        QTest::newRow("not found") << songs("ABC") << "/m/Z.mp3" << 0;
        QTest::newRow("no current song") << songs("ABC") << "" << 0;
        QTest::newRow("empty list") << QStringList() << "/m/A.mp3" << -1;
    }
    void refreshPutsTheFocusOnTheCurrentSong()
    {
        QFETCH(QStringList, paths);
        QFETCH(QString, current);
        QFETCH(int, focus);
        Fixture f;
        f.list.setPaths(paths);
        f.list.setCurrentPath(current);
        // refresh rebuilds the row texts from the options, so the folder option is changed just
        // before it.
        f.options.showFolderNames = false;
        QSignalSpy reset(&f.list, &SongList::rowsReset);
        f.list.refresh();
        QCOMPARE(reset.size(), 1);
        // rowsReset carries the row texts and then the focus row. refresh also clears the
        // selection.
        QCOMPARE(reset.at(0).at(0).toStringList().size(), paths.size());
        QCOMPARE(reset.at(0).at(1).toInt(), focus);
        QCOMPARE(f.list.focusRow(), focus);
        QVERIFY(f.list.selectedRows().isEmpty());
    }

    void relocateFindsTheFirstRowOfTheCurrentSong_data()
    {
        QTest::addColumn<QStringList>("paths");
        QTest::addColumn<QString>("current");
        QTest::addColumn<int>("index");
        // Unlike refresh, relocate takes the first match: in "BABA" it is row 1. A current song
        // that is gone moves the index to the count, one past the end.
        QTest::newRow("first of duplicates") << songs("BABA") << "/m/A.mp3" << 1;
        QTest::newRow("gone: one past the end") << songs("ABC") << "/m/Z.mp3" << 3;
        QTest::newRow("no current song: unchanged") << songs("ABC") << "" << 7;
        QTest::newRow("empty list: unchanged") << QStringList() << "/m/A.mp3" << 7;
    }
    void relocateFindsTheFirstRowOfTheCurrentSong()
    {
        QFETCH(QStringList, paths);
        QFETCH(QString, current);
        QFETCH(int, index);
        Fixture f;
        f.list.setPaths(paths);
        // Setting the index to 7 first shows when relocate leaves the index untouched.
        f.list.setCurrentIndex(7);
        f.list.setCurrentPath(current);
        f.list.relocateCurrent();
        QCOMPARE(f.list.currentIndex(), index);
    }

    void editingCommands_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<int>("focus");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QList<int>>("selectedAfter");
        QTest::addColumn<int>("beeps");
        using L = QList<int>;
        // One up
        QTest::newRow("up: top row beeps") << "ABCD" << L{0} << 0 << "up"
                                           << "ABCD" << L{0} << 1;
        // Each selected row swaps with the row above it, and the selection moves with the rows.
        QTest::newRow("up: one row") << "ABCD" << L{2} << 2 << "up"
                                     << "ACBD" << L{1} << 0;
        QTest::newRow("up: rows 2 and 3") << "ABCD" << L{1, 2} << 2 << "up"
                                          << "BCAD" << L{0, 1} << 0;
        // With a gap, each selected row moves on its own: "ABCDE" with rows 1 and 3 selected gives
        // "BADCE".
        QTest::newRow("up: rows with a gap") << "ABCDE" << L{1, 3} << 3 << "up"
                                             << "BADCE" << L{0, 2} << 0;
        // In these tables a command that would move a song past the top refuses whole and beeps.
        // With "ABA" and row 2 selected, path A is already in row 0, so it counts as on top.
        QTest::newRow("up: same path on top beeps") << "ABA" << L{2} << 2 << "up"
                                                    << "ABA" << L{2} << 1;
        QTest::newRow("up: duplicates stay two rows") << "ABAC" << L{1, 3} << 3 << "up"
                                                      << "BACA" << L{0, 2} << 0;
        QTest::newRow("up: nothing selected") << "ABC" << L{} << 0 << "up"
                                              << "ABC" << L{} << 1;
        // One down
        QTest::newRow("down: bottom row beeps") << "ABCD" << L{3} << 3 << "down"
                                                << "ABCD" << L{3} << 1;
        QTest::newRow("down: one row") << "ABCD" << L{0} << 0 << "down"
                                       << "BACD" << L{1} << 0;
        // A selected block moves as one: rows A and B go down past C, giving "CABD", with the
        // selection on rows 1 and 2.
        QTest::newRow("down: a block") << "ABCD" << L{0, 1} << 1 << "down"
                                       << "CABD" << L{1, 2} << 0;
        QTest::newRow("down: rows with a gap") << "ABCD" << L{0, 2} << 2 << "down"
                                               << "BADC" << L{1, 3} << 0;
        QTest::newRow("down: same path at the bottom beeps") << "ABA" << L{0} << 0 << "down"
                                                             << "ABA" << L{0} << 1;
        QTest::newRow("down: duplicates stay two rows") << "AABC" << L{0, 1} << 1 << "down"
                                                        << "BAAC" << L{1, 2} << 0;
        QTest::newRow("down: nothing selected") << "ABC" << L{} << 0 << "down"
                                                << "ABC" << L{} << 1;
        // To the top
        QTest::newRow("top: one row") << "ABCD" << L{2} << 2 << "top"
                                      << "CABD" << L{0} << 0;
        // The selected rows go to the top in their list order, and the remaining rows keep theirs:
        // "ABCD" with B and D selected gives "BDAC".
        QTest::newRow("top: several") << "ABCD" << L{1, 3} << 3 << "top"
                                      << "BDAC" << L{0, 1} << 0;
        QTest::newRow("top: several with the top row") << "ABCD" << L{0, 2} << 2 << "top"
                                                       << "ACBD" << L{0, 1} << 0;
        QTest::newRow("top: the top row beeps") << "ABCD" << L{0} << 0 << "top"
                                                << "ABCD" << L{0} << 1;
        QTest::newRow("top: same path on top beeps") << "ABA" << L{2} << 2 << "top"
                                                     << "ABA" << L{2} << 1;
        QTest::newRow("top: duplicates stay two rows") << "ABAB" << L{1, 2} << 2 << "top"
                                                       << "BAAB" << L{0, 1} << 0;
        // To the bottom
        QTest::newRow("bottom: one row") << "ABCD" << L{0} << 0 << "bottom"
                                         << "BCDA" << L{3} << 0;
        // "bottom" mirrors "top": B and D stay at the top in order, A and C go last, and the
        // selection becomes the last two rows.
        QTest::newRow("bottom: several") << "ABCD" << L{0, 2} << 2 << "bottom"
                                         << "BDAC" << L{2, 3} << 0;
        QTest::newRow("bottom: the bottom row beeps") << "ABCD" << L{3} << 3 << "bottom"
                                                      << "ABCD" << L{3} << 1;
        QTest::newRow("bottom: nothing selected") << "ABC" << L{} << 0 << "bottom"
                                                  << "ABC" << L{} << 1;
        // Keep the selected rows only
        QTest::newRow("keep: two rows") << "ABCD" << L{1, 3} << 3 << "keep"
                                        << "BD" << L{0, 1} << 0;
        // "keep" with nothing selected changes nothing and beeps.
        QTest::newRow("keep: nothing selected") << "ABCD" << L{} << 1 << "keep"
                                                << "ABCD" << L{} << 1;
        // Delete
        QTest::newRow("delete: the focus row") << "ABCD" << L{} << 1 << "delete"
                                               << "ACD" << L{} << 0;
        QTest::newRow("delete: one selected is the focus row") << "ABCD" << L{2} << 2 << "delete"
                                                               << "ABD" << L{} << 0;
        // Deletion goes by path, not by row: selecting A and C in "ABACA" removes every A and
        // every C, leaving "B".
        QTest::newRow("delete: several by path") << "ABACA" << L{0, 3} << 3 << "delete"
                                                 << "B" << L{} << 0;
        // With neither a selection nor a focus row, there is nothing to delete, so it beeps.
        QTest::newRow("delete: no focus row beeps") << "ABC" << L{} << -1 << "delete"
                                                    << "ABC" << L{} << 1;
    }
    void editingCommands()
    {
        QFETCH(QString, before);
        QFETCH(QList<int>, selected);
        QFETCH(int, focus);
        QFETCH(QString, command);
        QFETCH(QString, after);
        QFETCH(QList<int>, selectedAfter);
        QFETCH(int, beeps);
        Fixture f;
        f.list.setPaths(songs(before));
        // The list is saved first, so there is a baseline file to compare against.
        f.list.save();
        const QByteArray fileBefore = test::readBytes(f.listFile());
        f.list.setFocusRow(focus);
        f.list.setSelectionFromView(selected);
        if (command == "up")
            f.list.moveUpOne();
        else if (command == "down")
            f.list.moveDownOne();
        else if (command == "top")
            f.list.moveToTop();
        else if (command == "bottom")
            f.list.moveToBottom();
        else if (command == "keep")
            f.list.keepSelectedOnly();
        else if (command == "delete")
            f.list.deleteRows();
        QCOMPARE(letters(f.list.paths()), after);
        QCOMPARE(f.list.selectedRows(), selectedAfter);
        QCOMPARE(f.services.beeper.count, beeps);
        // Every change is written at once; a refused command writes nothing.
        const QByteArray fileAfter = test::readBytes(f.listFile());
        // A refused command must leave the file byte for byte as it was.
        if (beeps > 0) {
            QCOMPARE(fileAfter, fileBefore);
        } else {
            // A second SongList over the same folder proves that the accepted change already
            // reached the file.
            SongList reread(f.settings, f.options, f.direction, f.services.beeper,
                            f.services.clipboard);
            reread.load();
            QCOMPARE(reread.paths(), f.list.paths());
        }
    }

    void editsKeepTheCurrentSong()
    {
        Fixture f;
        f.list.setPaths(songs("ABCD"));
        f.list.setCurrentIndex(2);
        f.list.setCurrentPath("/m/C.mp3");
        f.list.setSelectionFromView({2});
        // The current index follows the current song's path: C moves from row 2 to the top, so the
        // index and the focus both become 0.
        f.list.moveToTop();
        QCOMPARE(f.list.currentIndex(), 0);
        QCOMPARE(f.list.focusRow(), 0);
    }

    void deletingTheCurrentSongPointsPastTheEnd()
    {
        Fixture f;
        f.list.setPaths(songs("ABC"));
        f.list.setCurrentIndex(1);
        f.list.setCurrentPath("/m/B.mp3");
        f.list.setFocusRow(1);
        f.list.deleteRows();
        QCOMPARE(letters(f.list.paths()), QString("AC"));
        // Deleting the current song moves the index to the new count, 2, one past the end, just as
        // relocate does for a song that is gone.
        QCOMPARE(f.list.currentIndex(), 2);
    }

    void sortingTwiceAlternatesAndKeepsDuplicates()
    {
        Fixture f;
        const QStringList paths{"/m/b.mp3", "/m/A.mp3", "/m/c.mp3", "/m/a.mp3", "/m/b.mp3"};
        f.list.setPaths(paths);
        // The selection is held by path, so after sorting, both rows holding "/m/b.mp3" come back
        // selected.
        f.list.setSelectionFromView({0}); // "/m/b.mp3": both of its rows come back selected
        f.list.sortByName();
        // Case-insensitive, stable: "A" before "a" as they came.
        QCOMPARE(f.list.paths(),
                 (QStringList{"/m/A.mp3", "/m/a.mp3", "/m/b.mp3", "/m/b.mp3", "/m/c.mp3"}));
        QCOMPARE(f.list.selectedRows(), (QList<int>{2, 3}));
        // The direction flips after each sort, so the next sort runs the other way. The descending
        // sort stays stable too, keeping "A" before "a".
        QVERIFY(!f.direction.isAscending());
        f.list.sortByName();
        QCOMPARE(f.list.paths(),
                 (QStringList{"/m/c.mp3", "/m/b.mp3", "/m/b.mp3", "/m/A.mp3", "/m/a.mp3"}));
        QVERIFY(f.direction.isAscending());
        QCOMPARE(f.services.beeper.count, 0);
    }

    void sortingFewerThanTwoRowsBeeps()
    {
        Fixture f;
        f.list.setPaths(songs("A"));
        f.list.sortByName();
        // A single row is not sorted: the command beeps and the direction does not flip.
        QCOMPARE(f.services.beeper.count, 1);
        QVERIFY(f.direction.isAscending());
    }

    void copyFileNameTakesTheFocusRow()
    {
        Fixture f;
        f.list.setPaths({"/m/x/First Song.mp3", "/m/y/second.wav"});
        f.services.clipboard.content = "old";
        // With no focus row the clipboard is left untouched. With a focus row it receives that
        // row's name without folder or extension.
        f.list.setFocusRow(-1);
        f.list.copyFileName();
        QCOMPARE(f.services.clipboard.content, QString("old"));
        f.list.setFocusRow(1);
        f.list.copyFileName();
        QCOMPARE(f.services.clipboard.content, QString("second"));
    }

    void moveOrCopyHandsTheSelectedSongsInListOrder()
    {
        Fixture f;
        f.list.setPaths(songs("ABCD"));
        QSignalSpy spy(&f.list, &SongList::moveOrCopyRequested);
        f.list.requestMoveOrCopy();
        QCOMPARE(f.services.beeper.count, 1);
        // With no selection, the request beeps. Rows given out of order, {3, 1}, are handed on in
        // list order, with the paths first and then their base names.
        f.list.setSelectionFromView({3, 1});
        f.list.requestMoveOrCopy();
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy.at(0).at(0).toStringList(), (QStringList{"/m/B.mp3", "/m/D.mp3"}));
        QCOMPARE(spy.at(0).at(1).toStringList(), (QStringList{"B", "D"}));
    }

    void clearAllEmptiesListAndFile()
    {
        Fixture f;
        f.list.setPaths(songs("ABC"));
        f.list.setCurrentIndex(2);
        f.list.setSelectionFromView({1});
        // clearAll empties the list, resets the current index to 0, drops the selection and
        // rewrites the file to a single CR LF.
        f.list.clearAll();
        QVERIFY(f.list.isEmpty());
        QCOMPARE(f.list.currentIndex(), 0);
        QVERIFY(f.list.selectedRows().isEmpty());
        QCOMPARE(test::readBytes(f.listFile()), QByteArray("\r\n"));
    }

    void folderNameOptionKeepsTheSelection()
    {
        Fixture f;
        f.list.setPaths({"/m/x/a.mp3", "/m/y/b.mp3"});
        f.list.setSelectionFromView({1});
        f.options.showFolderNames = false;
        QSignalSpy reset(&f.list, &SongList::rowsReset);
        // Unlike refresh, this rebuilds the row texts, here without folders, and keeps row 1
        // selected.
        f.list.refreshKeepingSelection();
        QCOMPARE(reset.at(0).at(0).toStringList(), (QStringList{"a", "b"}));
        QCOMPARE(f.list.selectedRows(), QList<int>{1});
    }
};

QTEST_GUILESS_MAIN(TestSongList)
#include "tst_songlist.moc"
