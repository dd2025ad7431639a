/*
 * Tests the song-list name form and the song move/copy form by calling them directly, with no
 * window. Each fixture starts with two saved lists: "A" holds two songs and the comment "ca", and
 * "B" holds one song and "cb". The fixture's prompter records every message the forms show. Each
 * test builds a form, sets its fields, and calls confirm, copy or move. It then checks the
 * returned outcome or success flag, the recorded messages and what the collection holds
 * afterwards.
 */
#include "CollectionsFixture.h"
#include "collections/SongListNameForm.h"
#include "collections/SongMoveForm.h"

#include <QTest>

using namespace kaede;
namespace texts = kaede::collectionsTexts;
using Outcome = SongListNameForm::Outcome;
using Source = SongMoveRequest::Source;

namespace {

struct Fixture : test::CollectionsFixture {
    Fixture() { setLists({{"A", {"/a1.mp3", "/a2.mp3"}, "ca"}, {"B", {"/b1.mp3"}, "cb"}}); }
    // Builds a request the way the editor fills one: each name is the path's completeBaseName, so
    // "/a1.mp3" gives "a1". sourceList keeps its default of -1 for requests that come from the
    // song list rather than a saved list.
    SongMoveForm moveForm(Source source, const QStringList &paths, const QList<int> &positions,
                          const QString &sourceName, int sourceList = -1)
    {
        SongMoveRequest request;
        request.source = source;
        request.sourceList = sourceList;
        request.positions = positions;
        request.sourceName = sourceName;
        request.paths = paths;
        for (const QString &path : paths)
            request.names.append(QFileInfo(path).completeBaseName());
        // The form works on the fixture's own collection, song list and prompter, so a test sees
        // every change and message it makes.
        return SongMoveForm(collection(), collections.songList(), services.prompter, request);
    }
    // Returns the prompter's recorded messages by reference, so a test can compare the full list
    // of messages shown so far.
    QStringList &messages() { return services.prompter.messages; }
};

} // namespace

class TestSongCollectionDialogs : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each row gives the selected path and the expected proposed name. A path inside a folder adds
    // two spaces and that folder's name after the date. An empty selection, or a song at the root,
    // gives the date alone.
    void proposedNameIsTheDateAndTheFolder_data()
    {
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("name");
        // The date has zero-padded fields and the weekday in parentheses, followed by two spaces
        // and the time. 5 January 2024 is a Friday.
        const QString date = QStringLiteral("2024年01月05日(金)  13時05分09秒");
        QTest::newRow("a song selected") << "/music/Album/01.mp3" << date + "  Album";
        QTest::newRow("nothing selected") << "" << date;
        QTest::newRow("a song at the root") << "/x.mp3" << date;
    }
    void proposedNameIsTheDateAndTheFolder()
    {
        QFETCH(QString, selected);
        QFETCH(QString, name);
        // A fixed time makes the expected text exact; it matches the date row above.
        const QDateTime now(QDate(2024, 1, 5), QTime(13, 5, 9));
        QCOMPARE(SongListNameForm::proposedName(now, selected), name);
    }

    void theThreeModesStartWithTheirTexts()
    {
        Fixture f;
        // A new list starts with the fixed default texts, not with anything from the collection.
        const auto created = SongListNameForm::forNewList(f.collection(), f.services.prompter);
        QCOMPARE(created.caption(), texts::newListCaption());
        QCOMPARE(created.name(), texts::newListName());
        QCOMPARE(created.comment(), texts::newListComment());
        // Editing index 1 loads that list's stored name and comment, "B" and "cb".
        const auto edited = SongListNameForm::forEdit(f.collection(), f.services.prompter, 1);
        QCOMPARE(edited.caption(), texts::editCaption());
        QCOMPARE(edited.name(), QStringLiteral("B"));
        QCOMPARE(edited.comment(), QStringLiteral("cb"));
        // 7 January 2024 is a Sunday. With no selection the proposal is only the date, so checking
        // the weekday mark shows the date was used.
        const auto registered = SongListNameForm::forRegister(
            f.collection(), f.services.prompter, {}, {}, QDateTime(QDate(2024, 1, 7), QTime()));
        QCOMPARE(registered.caption(), texts::registerCaption());
        QCOMPARE(registered.comment(), texts::registerComment());
        QVERIFY(registered.name().contains(QStringLiteral("(日)")));
    }

    void emptyNameOrCommentKeepsTheDialogOpen_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("comment");
        QTest::addColumn<QString>("message");
        QTest::newRow("no name") << ""
                                 << "c" << texts::nameMissing();
        QTest::newRow("no comment") << "n"
                                    << "" << texts::commentMissing();
    }
    void emptyNameOrCommentKeepsTheDialogOpen()
    {
        QFETCH(QString, name);
        QFETCH(QString, comment);
        QFETCH(QString, message);
        Fixture f;
        auto form = SongListNameForm::forNewList(f.collection(), f.services.prompter);
        form.setName(name);
        form.setComment(comment);
        // A missing name or comment keeps the dialog open. It shows exactly one message and adds
        // no list, so the count stays at the fixture's 2.
        QCOMPARE(form.confirm(), Outcome::StayOpen);
        QCOMPARE(f.messages(), QStringList{message});
        QCOMPARE(f.collection().count(), 2);
    }

    // The duplicate check depends on the mode. Registering stays open, creating closes, and
    // editing does not check at all.
    void anExistingNameIsRefused()
    {
        Fixture f;
        // Registering keeps the dialog open with what was typed.
        auto registering = SongListNameForm::forRegister(
            f.collection(), f.services.prompter, {"/s.mp3"}, {}, QDateTime::currentDateTime());
        registering.setName("A");
        QCOMPARE(registering.confirm(), Outcome::StayOpen);
        QCOMPARE(registering.name(), QStringLiteral("A"));
        // A new list with an existing name closes and makes nothing.
        auto creating = SongListNameForm::forNewList(f.collection(), f.services.prompter);
        creating.setName("B");
        QCOMPARE(creating.confirm(), Outcome::Close);
        // Each of the two refusals added its own copy of the same message.
        QCOMPARE(f.messages(), (QStringList{texts::nameExists(), texts::nameExists()}));
        QCOMPARE(f.collection().names(), (QStringList{"A", "B"}));
        // Editing does not compare.
        auto editing = SongListNameForm::forEdit(f.collection(), f.services.prompter, 1);
        editing.setName("A");
        QCOMPARE(editing.confirm(), Outcome::Close);
        // The edit renamed list 1 to a duplicate name. Its songs are unchanged.
        QCOMPARE(f.collection().names(), (QStringList{"A", "A"}));
        QCOMPARE(f.collection().songs(1), QStringList{"/b1.mp3"});
    }

    // A registered list is inserted at index 0, so "A" and "B" move down to 1 and 2. It takes the
    // paths the form was given and the fixed register comment.
    void registeringSavesTheSongListAtTheTop()
    {
        Fixture f;
        auto form =
            SongListNameForm::forRegister(f.collection(), f.services.prompter, {"/x.mp3", "/y.mp3"},
                                          {}, QDateTime::currentDateTime());
        form.setName("今日");
        QCOMPARE(form.confirm(), Outcome::Close);
        QCOMPARE(f.collection().names(), (QStringList{"今日", "A", "B"}));
        QCOMPARE(f.collection().songs(0), (QStringList{"/x.mp3", "/y.mp3"}));
        QCOMPARE(f.collection().comment(0), texts::registerComment());
    }

    void anotherButtonThanTheLeftClosesWithoutAChange()
    {
        Fixture f;
        auto form = SongListNameForm::forNewList(f.collection(), f.services.prompter);
        form.setName("new");
        // Passing false stands for a button other than the left one: the form closes and the typed
        // name is thrown away.
        QCOMPARE(form.confirm(false), Outcome::Close);
        QCOMPARE(f.collection().count(), 2);
    }

    // Fills the collection to kMaxLists. Because i runs from 0 to kMaxLists-1, the last name being
    // "L3000" means kMaxLists is 3001.
    void aFullCollectionRefusesWithAMessage()
    {
        Fixture f;
        QList<SongListRecord> records;
        for (int i = 0; i < SongCollection::kMaxLists; ++i)
            records.append({QStringLiteral("L%1").arg(i), {"/a"}, "c"});
        f.setLists(records);
        auto form = SongListNameForm::forNewList(f.collection(), f.services.prompter);
        form.setName("one more");
        QCOMPARE(form.confirm(), Outcome::Close);
        QCOMPARE(f.messages(), QStringList{texts::collectionFull()});
        QCOMPARE(f.collection().count(), SongCollection::kMaxLists);
        QCOMPARE(f.collection().name(SongCollection::kMaxLists - 1), QStringLiteral("L3000"));
    }

    void pastedLineBreaksAreRemoved()
    {
        // Both CR and LF are deleted, not replaced: "two\r\nlines\n" becomes "twolines".
        QCOMPARE(SongListNameForm::withoutLineBreaks("two\r\nlines\n"), QStringLiteral("twolines"));
    }

    void copyIntoAListCreatedEmptyLeavesExactlyThoseSongs()
    {
        Fixture f;
        // Inserting at the top moves "A" to index 1, which is why the source list is 1 and the
        // destination is 0.
        f.collection().insertEmptyAtTop("empty", "c");
        auto form = f.moveForm(Source::SavedList, {"/a1.mp3", "/a2.mp3"}, {0, 1}, "A", 1);
        // Every name is followed by CRLF, including the last one.
        QCOMPARE(form.songsText(), QStringLiteral("a1\r\na2\r\n"));
        form.setDestination(0);
        // A copy leaves the source list "A" at index 1 as it was.
        QVERIFY(form.copy());
        QCOMPARE(f.collection().songs(0), (QStringList{"/a1.mp3", "/a2.mp3"}));
        QCOMPARE(f.collection().songs(1), (QStringList{"/a1.mp3", "/a2.mp3"}));
    }

    void moveTakesTheSongsOutOfTheirList()
    {
        Fixture f;
        // Moves the song at position 1 of list 0 ("A") into list 1 ("B").
        auto form = f.moveForm(Source::SavedList, {"/a2.mp3"}, {1}, "A", 0);
        form.setDestination(1);
        QVERIFY(form.move());
        QCOMPARE(f.collection().songs(0), QStringList{"/a1.mp3"});
        // Moved songs are appended after the destination's existing songs and removed from the
        // source at their positions.
        QCOMPARE(f.collection().songs(1), (QStringList{"/b1.mp3", "/a2.mp3"}));
    }

    void moveFromTheSongListRemovesItsSelectedEntries()
    {
        Fixture f;
        f.setSongList({"/s1.mp3", "/s2.mp3", "/s3.mp3"});
        f.songList().setFocusRow(2);
        f.songList().select({0, 2});
        // From the song list the positions stay empty. The removal matches the song list's own
        // selection (rows 0 and 2), leaving "/s2.mp3".
        auto form =
            f.moveForm(Source::SongList, {"/s1.mp3", "/s3.mp3"}, {}, texts::songListSourceName());
        form.setDestination(1);
        QVERIFY(form.move());
        QCOMPARE(f.collection().songs(1), (QStringList{"/b1.mp3", "/s1.mp3", "/s3.mp3"}));
        QCOMPARE(f.songList().paths(), QStringList{"/s2.mp3"});
        // The song list file is rewritten to match the shorter list.
        QCOMPARE(f.songListFile(), test::settingsBytes({"/s2.mp3"}));
    }

    // A refused copy shows its message and changes neither list; a move then removes nothing.
    void refusedCopies_data()
    {
        QTest::addColumn<int>("destination");
        QTest::addColumn<QString>("sourceName");
        QTest::addColumn<QString>("message");
        QTest::newRow("no destination") << -1 << "A" << texts::noDestination();
        QTest::newRow("into the list they come from")
            << 0 << "A" << texts::sameSourceAndDestination();
        QTest::newRow("into a saved list named like the song list")
            << 0 << texts::songListSourceName() << texts::sameSourceAndDestination();
    }
    void refusedCopies()
    {
        QFETCH(int, destination);
        QFETCH(QString, sourceName);
        QFETCH(QString, message);
        Fixture f;
        // List 0 is renamed to the row's source name before the form is built. In the third row it
        // carries the song list's source name.
        f.collection().edit(0, sourceName, "ca");
        const QStringList before0 = f.collection().songs(0), before1 = f.collection().songs(1);
        auto form = f.moveForm(Source::SavedList, {"/a1.mp3"}, {0}, sourceName, 0);
        form.setDestination(destination);
        // The refusal shows as move() returning false, with one message and both lists
        // byte-for-byte unchanged.
        QVERIFY(!form.move());
        QCOMPARE(f.messages(), QStringList{message});
        QCOMPARE(f.collection().songs(0), before0);
        QCOMPARE(f.collection().songs(1), before1);
    }
};

// GUI-less main: the forms need no window, only Qt's core event setup.
QTEST_GUILESS_MAIN(TestSongCollectionDialogs)
#include "tst_songcollectiondialogs.moc"
