/*
 * Tests SongCollectionEditor, the logic behind the collection window, by calling the methods its
 * widgets would call. The fixture builds the editor over the collection, song search, search
 * history, song list, name sort direction and services. It records the signals the editor emits:
 * close requests with their saveLayout flag, shown count texts, song-list pane requests and
 * move/copy requests. Most tests open the editor, simulate a click with click(), run one command
 * and then check several things. These are beeps, prompter messages, the collection and its file,
 * the song list and its file, and which songs the fake device started.
 */
#include "CollectionsFixture.h"
#include "collections/SongCollectionEditor.h"
#include "platform/NameSortDirection.h"
#include "player/PlaybackController.h"
#include "settings/SearchHistory.h"

#include <QSignalSpy>
#include <QTest>

using namespace kaede;
namespace texts = kaede::collectionsTexts;
using SelectionMoves::Move;
using Editor = SongCollectionEditor;

namespace {

struct Fixture : test::CollectionsFixture {
    // Declared before the editor because members are built in declaration order, and the editor
    // holds this history.
    SearchHistory history{settings, texts::songSearchHistoryFile()};
    Editor editor{{collections.songCollection(), collections.songSearch(), history,
                   collections.songList(), collections.nameSortDirection(), services.services}};
    // One entry per close request, in order; each value is that request's saveLayout flag.
    QList<bool> closes; // saveLayout of each close
    // The count text of each namesShown signal, used to check what opening showed.
    QStringList shownCounts;
    int paneRequests = 0;
    QList<SongMoveRequest> moveRequests;

    Fixture()
    {
        // The editor is the context object, so these lambdas are disconnected when the editor is
        // destroyed along with the fixture.
        QObject::connect(&editor, &Editor::closeRequested, &editor,
                         [this](bool saveLayout) { closes.append(saveLayout); });
        QObject::connect(
            &editor, &Editor::namesShown, &editor,
            [this](const QStringList &, const QString &count) { shownCounts.append(count); });
        QObject::connect(&editor, &Editor::songListPaneRequested, &editor,
                         [this] { ++paneRequests; });
        QObject::connect(&editor, &Editor::moveOrCopyRequested, &editor,
                         [this](const SongMoveRequest &r) { moveRequests.append(r); });
    }
    // Three lists: "A" with a1..a3, "empty" created empty, "B" with b1.
    void openWithThreeLists()
    {
        // Index 1, "empty", has no songs. The guards and the OK test rely on that, and "B" at
        // index 2 holds exactly one song.
        setLists({{"A", {"/m/a1.mp3", "/m/a2.mp3", "/m/a3.mp3"}, "first"},
                  {"empty", {}, "none"},
                  {"B", {"/m/b1.mp3"}, "second"}});
        editor.open();
    }
    // Copies the order of a real click: list selection, focus, then the click notification. With
    // no songs given there is no song click, so no song becomes current.
    void click(int list, QList<int> songs = {})
    {
        editor.setListSelection({list});
        editor.setListFocus(list);
        editor.listClicked(list);
        editor.setSongSelection(songs);
        if (!songs.isEmpty()) {
            // The last song given becomes the focused and clicked one. Sorting later uses it to
            // know which song to select again.
            editor.setSongFocus(songs.last());
            editor.songClicked(songs.last());
        }
    }
    // Refusals are counted through the fake beeper, so a test can check that exactly one beep
    // happened.
    int beeps() const { return services.beeper.count; }
};

} // namespace

class TestSongCollectionEditor : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void openingShowsTheFirstList()
    {
        Fixture f;
        f.collections.nameSortDirection().flip();
        f.openWithThreeLists();
        QCOMPARE(f.shownCounts, QStringList{texts::countText(3)});
        // Opening shows and selects the first list and lists its three songs.
        QCOMPARE(f.editor.shownList(), 0);
        QCOMPARE(f.editor.selectedLists(), QList<int>{0});
        QCOMPARE(f.editor.shownSongs().size(), 3);
        QVERIFY(f.collections.nameSortDirection().isAscending());
    }

    void openingAnEmptyCollection()
    {
        Fixture f;
        // Loads with no collection file written yet, so the editor opens with zero lists.
        f.collection().load();
        f.editor.open();
        QCOMPARE(f.shownCounts, QStringList{texts::countText(0)});
        // -1 means no list is shown. With nothing selected, OK beeps instead of closing.
        QCOMPARE(f.editor.shownList(), -1);
        QVERIFY(f.editor.selectedLists().isEmpty());
        QVERIFY(f.editor.shownSongs().isEmpty());
        f.editor.okPressed();
        QCOMPARE(f.beeps(), 1);
    }

    // Each refused command beeps and changes nothing.
    void guards_data()
    {
        QTest::addColumn<int>("list");
        QTest::addColumn<QList<int>>("songs");
        QTest::addColumn<QString>("command");
        // Each row puts the selection where its command cannot act. For example, "B" at index 2
        // has a single song, so moving it to the top does nothing, and rows with no songs leave no
        // current song.
        QTest::newRow("lists up with the first selected") << 0 << QList<int>{} << "listsUp";
        QTest::newRow("lists down with the last selected") << 2 << QList<int>{} << "listsDown";
        QTest::newRow("songs down with the last selected") << 0 << QList<int>{2} << "songsDown";
        QTest::newRow("songs up with the first selected") << 0 << QList<int>{0, 1} << "songsUp";
        QTest::newRow("songs to top in a one-song list") << 2 << QList<int>{0} << "songsTop";
        QTest::newRow("songs removed with none selected") << 0 << QList<int>{} << "removeSongs";
        QTest::newRow("copy with no song selected") << 0 << QList<int>{} << "copyNames";
        QTest::newRow("songs sorted with no current song") << 0 << QList<int>{} << "sortSongs";
    }
    void guards()
    {
        QFETCH(int, list);
        QFETCH(QList<int>, songs);
        QFETCH(QString, command);
        Fixture f;
        f.openWithThreeLists();
        f.click(list, songs);
        // Takes a snapshot of the collection file so the test can prove that a refused command
        // writes nothing.
        const QByteArray before = test::readBytes(f.settings.filePath(texts::songCollectionFile()));
        if (command == "listsUp")
            f.editor.arrowReleased(Editor::ListsUp);
        else if (command == "listsDown")
            f.editor.arrowReleased(Editor::ListsDown);
        else if (command == "songsDown")
            f.editor.arrowReleased(Editor::SongsDown);
        else if (command == "songsUp")
            f.editor.moveSongs(Move::UpOne);
        else if (command == "songsTop")
            f.editor.moveSongs(Move::ToTop);
        else if (command == "removeSongs")
            f.editor.removeSongs();
        else if (command == "copyNames")
            f.editor.copyFileNames();
        else
            f.editor.sortSongs();
        QCOMPARE(f.beeps(), 1);
        QCOMPARE(test::readBytes(f.settings.filePath(texts::songCollectionFile())), before);
    }

    // Removing about half of two lists is refused. Removing all works once; then a second
    // removeAll and a sort on the empty collection each beep, giving 3.
    void listGuardsByCount()
    {
        Fixture f;
        f.setLists({{"A", {"/a"}, "c"}, {"B", {"/b"}, "c"}});
        f.editor.open();
        f.editor.removeAboutHalf();
        QCOMPARE(f.beeps(), 1);
        QCOMPARE(f.collection().count(), 2);
        f.editor.removeAll();
        QCOMPARE(f.collection().count(), 0);
        f.editor.removeAll();
        f.editor.sortLists();
        QCOMPARE(f.beeps(), 3);
    }

    void doubleClickOnAnArrowMovesThreeMoreSteps()
    {
        Fixture f;
        f.setLists({{"A", {"/0", "/1", "/2", "/3", "/4", "/5"}, "c"}});
        f.editor.open();
        f.click(0, {0});
        // The release moves song 0 down one step, to 1. The double click adds three more steps, to
        // 4.
        f.editor.arrowReleased(Editor::SongsDown);
        f.editor.arrowDoubleClicked(Editor::SongsDown);
        QCOMPARE(f.editor.selectedSongs(), QList<int>{4});
        QCOMPARE(f.collection().songs(0).at(4), QStringLiteral("/0"));
        // Past the end each step beeps on its own.
        f.editor.arrowDoubleClicked(Editor::SongsDown);
        QCOMPARE(f.editor.selectedSongs(), QList<int>{5});
        QCOMPARE(f.beeps(), 2);
    }

    void okRefusesAListWithoutSongsButTheDoubleClickTakesIt()
    {
        Fixture f;
        f.setSongList({"/old/x.mp3"});
        f.openWithThreeLists();
        // List 1 has no songs. OK refuses it with a message and does not close.
        f.click(1);
        f.editor.okPressed();
        QCOMPARE(f.services.prompter.messages, QStringList{texts::emptyListNotSelectable()});
        QVERIFY(f.closes.isEmpty());
        // The double click accepts the empty list. The song list becomes empty, its file holds
        // only a CRLF, and the editor asks to close while saving the layout.
        f.editor.listDoubleClicked();
        QVERIFY(f.songList().isEmpty());
        QCOMPARE(f.songListFile(), QByteArray("\r\n"));
        QCOMPARE(f.closes, QList<bool>{true});
        // Neither the button nor the double click keeps the old list; the menu item does.
        QVERIFY(!f.collections.hasPreviousSongList());
    }

    void makingAListCurrentReplacesAndPlaysTheSongList()
    {
        Fixture f;
        f.setSongList({"/old/x.mp3"});
        f.openWithThreeLists();
        f.click(0);
        // Making a list current replaces the song list, selects its first song, starts playing it,
        // closes with saveLayout true and asks once for the song-list pane.
        f.editor.makeCurrentChosen();
        const QStringList songs{"/m/a1.mp3", "/m/a2.mp3", "/m/a3.mp3"};
        QCOMPARE(f.songList().paths(), songs);
        QCOMPARE(f.songListFile(), test::settingsBytes(songs));
        QCOMPARE(f.songList().currentIndex(), 0);
        QCOMPARE(f.songList().selectedRows(), QList<int>{0});
        QCOMPARE(f.device->started, QStringList{"/m/a1.mp3"});
        QCOMPARE(f.closes, QList<bool>{true});
        QCOMPARE(f.paneRequests, 1);
        // The menu item kept the old list: restoring swaps the two, twice gives them back.
        f.collections.restorePreviousSongList();
        QCOMPARE(f.songList().paths(), QStringList{"/old/x.mp3"});
        f.collections.restorePreviousSongList();
        QCOMPARE(f.songList().paths(), songs);
    }

    void twoSelectedListsCannotBecomeCurrent()
    {
        Fixture f;
        f.openWithThreeLists();
        f.editor.setListSelection({0, 2});
        // With two lists selected, "make current" is refused with a message. With none selected,
        // the double click only beeps.
        f.editor.makeCurrentChosen();
        QCOMPARE(f.services.prompter.messages, QStringList{texts::makeCurrentOneOnly()});
        f.editor.setListSelection({});
        f.editor.listDoubleClicked();
        QCOMPARE(f.beeps(), 1);
        QVERIFY(f.closes.isEmpty());
    }

    void afterCopyingToTheSongListTheWindowAsksBeforeReplacing_data()
    {
        QTest::addColumn<bool>("answer");
        QTest::newRow("yes: close without replacing") << true;
        QTest::newRow("no: replace") << false;
    }
    void afterCopyingToTheSongListTheWindowAsksBeforeReplacing()
    {
        QFETCH(bool, answer);
        Fixture f;
        f.setSongList({"/old/x.mp3"});
        f.openWithThreeLists();
        f.click(0, {0, 2});
        // Copies songs 0 and 2 of "A" to the end of the song list and writes its file. The editor
        // then counts as changed.
        f.editor.copyToSongList();
        const QStringList appended{"/old/x.mp3", "/m/a1.mp3", "/m/a3.mp3"};
        QCOMPARE(f.songList().paths(), appended);
        QCOMPARE(f.songListFile(), test::settingsBytes(appended));
        QVERIFY(f.editor.hasChanged());
        f.services.prompter.answers = {answer};
        f.click(2);
        // Since the song list has changed, OK with list "B" asks before replacing. Either answer
        // closes, and saveLayout is the opposite of the answer. "Yes" keeps the appended list;
        // "no" replaces it with "B".
        f.editor.okPressed();
        QCOMPARE(f.services.prompter.questions, QStringList{texts::closeWithoutReplacing()});
        QCOMPARE(f.closes, QList<bool>{!answer});
        QCOMPARE(f.songList().paths(), answer ? appended : QStringList{"/m/b1.mp3"});
        QCOMPARE(f.collections.hasPreviousSongList(), true);
    }

    void aMissingSongIsShownCopiedAndMadeCurrent()
    {
        Fixture f;
        f.setLists({{"gone", {"/nowhere/lost.mp3"}, "c"}});
        f.editor.open();
        // Paths that do not exist are shown, copied and made current like any other path.
        QCOMPARE(f.editor.shownSongs(), QStringList{"/nowhere/lost.mp3"});
        f.click(0, {0});
        f.editor.copyToSongList();
        QCOMPARE(f.songList().paths(), QStringList{"/nowhere/lost.mp3"});
        f.editor.makeCurrentChosen();
        QCOMPARE(f.songList().paths(), QStringList{"/nowhere/lost.mp3"});
    }

    void copyFileNamesPutsOneNamePerLine()
    {
        Fixture f;
        f.setLists({{"A", {"/m/one.mp3", "/m/two.b.wav", "/x/three"}, "c"}});
        f.editor.open();
        f.click(0, {0, 1, 2});
        f.editor.copyFileNames();
        // Each name is the completeBaseName, so "two.b.wav" gives "two.b" and "three" keeps its
        // full name. Lines are joined by CRLF with no trailing break.
        QCOMPARE(f.services.clipboard.content, QStringLiteral("one\r\ntwo.b\r\nthree"));
    }

    void previewPlaysOneSongUntilStoppedOrClosed()
    {
        Fixture f;
        f.openWithThreeLists();
        f.click(0, {0, 1});
        // Preview needs exactly one selected song; two selected gives a message and no playback.
        f.editor.playChosen();
        QCOMPARE(f.services.prompter.messages, QStringList{texts::previewOneOnly()});
        f.click(0, {1});
        f.editor.playChosen();
        QCOMPARE(f.device->started, QStringList{"/m/a2.mp3"});
        QVERIFY(f.collections.songList().isPreviewing());
        QCOMPARE(f.player.controller().state(), PlayerState::Playing);
        // Closing the window stops the preview and the player.
        f.editor.closing(QString());
        QCOMPARE(f.player.controller().state(), PlayerState::Stopped);
        QVERIFY(!f.collections.songList().isPreviewing());
    }

    void sortingSongsAfterOpeningGoesUpThenDown()
    {
        Fixture f;
        f.collections.nameSortDirection().flip();
        f.setLists({{"A", {"/b.mp3", "/C.mp3", "/a.mp3"}, "c"}});
        f.editor.open();
        f.click(0, {1});
        // Opening reset the flipped direction, so the first sort is ascending and ignores case: a,
        // b, C.
        f.editor.sortSongs();
        QCOMPARE(f.collection().songs(0), (QStringList{"/a.mp3", "/b.mp3", "/C.mp3"}));
        // The song last clicked is current again.
        QCOMPARE(f.editor.selectedSongs(), QList<int>{2});
        f.editor.sortSongs();
        QCOMPARE(f.collection().songs(0), (QStringList{"/C.mp3", "/b.mp3", "/a.mp3"}));
        QCOMPARE(f.editor.selectedSongs(), QList<int>{0});
    }

    void sortingListsSelectsTheShownListAgain()
    {
        Fixture f;
        f.openWithThreeLists();
        f.click(1);
        f.editor.sortLists();
        // "empty", the shown list, moves from index 1 to 2. It stays shown and is selected again.
        QCOMPARE(f.collection().names(), (QStringList{"A", "B", "empty"}));
        QCOMPARE(f.editor.shownList(), 2);
        QCOMPARE(f.editor.selectedLists(), QList<int>{2});
    }

    void movingListsKeepsTheShownListInView()
    {
        Fixture f;
        f.openWithThreeLists();
        f.click(2);
        // Moving "B" to the top takes the shown index with it, from 2 to 0.
        f.editor.moveLists(Move::ToTop);
        QCOMPARE(f.collection().names(), (QStringList{"B", "A", "empty"}));
        QCOMPARE(f.editor.shownList(), 0);
        f.editor.setListSelection({1});
        f.editor.removeLists();
        // Removing "A" at index 1 leaves "B" shown at 0. Removing "B" then leaves no list shown.
        QCOMPARE(f.editor.shownList(), 0);
        f.editor.setListSelection({0});
        f.editor.removeLists();
        QCOMPARE(f.editor.shownList(), -1);
        QCOMPARE(f.collection().names(), QStringList{"empty"});
    }

    void moveOrCopyNeedsAnotherList()
    {
        Fixture f;
        f.setLists({{"only", {"/a"}, "c"}});
        f.editor.open();
        f.click(0, {0});
        // A collection with one list has no other destination, so the request is refused with a
        // message and no signal is sent.
        f.editor.moveOrCopyChosen();
        QCOMPARE(f.services.prompter.messages, QStringList{texts::cannotMoveWithOneList()});
        QVERIFY(f.moveRequests.isEmpty());

        // Reopens the same editor over three lists. The request then carries the source name, the
        // selected paths, their base names and their positions.
        f.openWithThreeLists();
        f.click(0, {0, 2});
        f.editor.moveOrCopyChosen();
        QCOMPARE(f.moveRequests.size(), 1);
        const SongMoveRequest &r = f.moveRequests.first();
        QCOMPARE(r.sourceName, QStringLiteral("A"));
        QCOMPARE(r.paths, (QStringList{"/m/a1.mp3", "/m/a3.mp3"}));
        QCOMPARE(r.names, (QStringList{"a1", "a3"}));
        QCOMPARE(r.positions, (QList<int>{0, 2}));
    }

    void editingNeedsOneReadableList()
    {
        Fixture f;
        // The collection file holds a single line that is not a list record, so the one list
        // loaded cannot be read.
        test::writeBytes(f.settings.filePath(texts::songCollectionFile()),
                         test::settingsBytes({"broken line"}));
        f.collection().load();
        f.editor.open();
        QSignalSpy edits(&f.editor, &Editor::editRequested);
        f.editor.editChosen();
        QCOMPARE(f.services.prompter.messages, QStringList{texts::unreadableListUnchangeable()});
        QCOMPARE(edits.count(), 0);
    }

    void searchShowsItsResultAndRemembersTheText()
    {
        Fixture f;
        // The song is a real file in the test folder, and only its path contains the search text.
        const QString song = f.dir.filePath("found.mp3");
        test::writeBytes(song, "x");
        f.setLists({{"A", {"/m/a.mp3"}, "c"}, {"B", {"/m/b.mp3", song}, "c"}});
        f.editor.open();
        QSignalSpy history(&f.editor, &Editor::historyShown);
        f.editor.search(SongFileSearch::Command::Enter, "found");
        // The search finishes asynchronously, so the test waits for the history signal before
        // checking where it landed. It lands on list 1, song 1.
        QTRY_COMPARE(history.count(), 1);
        QCOMPARE(f.editor.shownList(), 1);
        QCOMPARE(f.editor.selectedLists(), QList<int>{1});
        QCOMPARE(f.editor.selectedSongs(), QList<int>{1});
        QCOMPARE(history.last().at(0).toStringList(), QStringList{"found"});
        // Searching by list name shows the list named "A", index 0.
        f.editor.searchListName("A");
        QCOMPARE(f.editor.shownList(), 0);
    }

    void firstListBecomesCurrentFromTheTabMenu()
    {
        Fixture f;
        f.collection().load();
        // With no lists, the tab menu command beeps and keeps no previous song list.
        f.collections.makeFirstListCurrent();
        QCOMPARE(f.beeps(), 1);
        QVERIFY(!f.collections.hasPreviousSongList());
        f.setSongList({"/old.mp3"});
        f.setLists({{"first", {"/f.mp3"}, "c"}, {"second", {"/s.mp3"}, "c"}});
        // With lists, the first list replaces the song list and starts playing, and the old song
        // list is kept.
        f.collections.makeFirstListCurrent();
        QCOMPARE(f.songList().paths(), QStringList{"/f.mp3"});
        QCOMPARE(f.device->started, QStringList{"/f.mp3"});
        QVERIFY(f.collections.hasPreviousSongList());
    }

    void restoringThePreviousListPlaysOnlyWhenDropsPlay_data()
    {
        QTest::addColumn<bool>("playOnDrop");
        QTest::newRow("plays") << true;
        QTest::newRow("stays stopped") << false;
    }
    void restoringThePreviousListPlaysOnlyWhenDropsPlay()
    {
        QFETCH(bool, playOnDrop);
        Fixture f;
        f.options.playOnDrop = playOnDrop;
        f.setSongList({"/one.mp3", "/two.mp3"});
        // Keeps the current two-song list as the previous one before it is replaced.
        f.collections.songList().takePrevious();
        f.setSongList({"/other.mp3"});
        // Restoring puts it back with song 0 current and selected and rewrites its file. The
        // player starts only when playOnDrop is set.
        f.collections.restorePreviousSongList();
        QCOMPARE(f.songList().paths(), (QStringList{"/one.mp3", "/two.mp3"}));
        QCOMPARE(f.songList().currentIndex(), 0);
        QCOMPARE(f.songList().selectedRows(), QList<int>{0});
        QCOMPARE(f.songListFile(), test::settingsBytes({"/one.mp3", "/two.mp3"}));
        QCOMPARE(f.player.controller().state(),
                 playOnDrop ? PlayerState::Playing : PlayerState::Stopped);
    }
};

// GUI-less main: the editor is tested through its methods and signals, with no window.
QTEST_GUILESS_MAIN(TestSongCollectionEditor)
#include "tst_songcollectioneditor.moc"
