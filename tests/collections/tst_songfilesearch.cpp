/*
 * Tests the search for songs by file name across a song collection. The fixture makes a temporary
 * settings folder, writes list records into the collection file and loads them, then sends
 * commands to the search and keeps every finished outcome it reports. The tests check which parts
 * of a list count as a match, how Next and Enter go on from the last hit or start over, what a
 * miss does to the beeper and to the exhausted state, how commands sent while a search runs are
 * queued, and how list names are searched.
 */
#include "collections/CollectionsTexts.h"
#include "collections/SongCollection.h"
#include "collections/SongFileSearch.h"
#include "collections/SongListRecord.h"
#include "settings/SettingsFolder.h"
#include "support/FakeServices.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace kaede;
namespace texts = kaede::collectionsTexts;
using Command = SongFileSearch::Command;

namespace {

// Members are built in declaration order, so the temporary folder exists before the settings, the
// collection and the search that depend on it.
struct Fixture {
    QTemporaryDir dir;
    SettingsFolder settings{dir.filePath("settings"), dir.path()};
    test::FakeServices services;
    SongCollection collection{settings};
    // Misses are reported through the fake beeper, and the tests count its beeps.
    SongFileSearch search{collection, services.beeper};
    // Outcomes are appended in the order they finish, and run() reads only the last one.
    QList<SongFileSearch::Outcome> outcomes;

    Fixture()
    {
        // The settings folder must exist before setLists writes the collection file into it.
        QDir().mkpath(settings.path());
        // The search is used as the context object, so the connection ends when the search is
        // destroyed.
        QObject::connect(&search, &SongFileSearch::finished, &search,
                         [this](const SongFileSearch::Outcome &o) { outcomes.append(o); });
    }
    // A song file that exists.
    QString file(const QString &relative)
    {
        const QString path = dir.filePath(relative);
        QDir().mkpath(QFileInfo(path).path());
        // The content does not matter; the file only has to exist for the song to count as
        // existing.
        test::writeBytes(path, "x");
        return path;
    }
    // Builds the path but writes no file, so a song with this path counts as missing.
    QString missing(const QString &relative) { return dir.filePath(relative); }
    void setLists(const QList<SongListRecord> &records)
    {
        QStringList lines;
        for (const SongListRecord &record : records)
            lines.append(record.toLine());
        // Writes the records as the collection file, then load() reads them into the collection
        // the search walks.
        test::writeBytes(settings.filePath(texts::songCollectionFile()),
                         test::settingsBytes(lines));
        collection.load();
    }
    // Runs one command to its end; the outcome's list and song.
    QPair<int, int> run(Command command, const QString &text)
    {
        // Counting outcomes first lets run tell this command's outcome apart from earlier ones.
        const qsizetype before = outcomes.size();
        search.request(command, text);
        // qWaitFor runs the event loop until an outcome arrives or 5000 ms pass. On timeout the
        // pair {-99, -99} is returned, which no test expects, so the comparison fails.
        if (!QTest::qWaitFor([&] { return outcomes.size() > before; }, 5000))
            return {-99, -99};
        // The pair is the list index and the song index within that list.
        return {outcomes.last().list, outcomes.last().song};
    }
};

} // namespace

class TestSongFileSearch : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Only the file name of an existing song counts; the rest of the line only makes a list a
    // candidate.
    void onlyFileNamesOfExistingSongsMatch_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<bool>("found");
        // Each row says where the word is placed, and whether the search should find it there.
        QTest::newRow("in the list's name") << "name" << false;
        QTest::newRow("in the comment") << "comment" << false;
        QTest::newRow("in a folder of the path") << "folder" << false;
        QTest::newRow("in the name of a missing file") << "missing" << false;
        QTest::newRow("in the name of an existing file") << "file" << true;
    }
    void onlyFileNamesOfExistingSongsMatch()
    {
        QFETCH(QString, where);
        QFETCH(bool, found);
        Fixture f;
        const QString word = QStringLiteral("探す");
        // The record starts with one existing song whose name lacks the word, so the list has
        // songs but no hit until a row adds one.
        SongListRecord record{"list", {f.file("a/plain.mp3")}, "comment"};
        if (where == "name")
            record.name += word;
        else if (where == "comment")
            record.comment += word;
        else if (where == "folder")
            record.songs.append(f.file("a" + word + "/other.mp3"));
        else if (where == "missing")
            record.songs.append(f.missing("a/" + word + ".mp3"));
        else
            record.songs.append(f.file("a/x" + word + "y.wav"));
        // A first list without the word comes before the record. A hit is therefore at list 1,
        // song 1, right after plain.mp3.
        f.setLists({SongListRecord{"first", {f.file("b/z.mp3")}, "c"}, record});
        const auto at = f.run(Command::FromStart, word);
        // A miss beeps once and gives list 0 with song -1, while a hit gives no beep.
        QCOMPARE(f.services.beeper.count, found ? 0 : 1);
        if (found)
            QCOMPARE(at, qMakePair(1, 1));
        else
            QCOMPARE(at, qMakePair(0, -1));
    }

    void nextWalksThroughTheMatchesThenStops()
    {
        Fixture f;
        // List A holds hits at songs 0 and 2. In list B, hit3 is missing, so its only hit is hit4
        // at song 1.
        f.setLists({SongListRecord{
                        "A", {f.file("1/hit1.mp3"), f.file("1/no.mp3"), f.file("1/hit2.mp3")}, "c"},
                    SongListRecord{"B", {f.missing("2/hit3.mp3"), f.file("2/hit4.mp3")}, "c"}});
        // no.mp3 is passed over on the way to song 2, and the missing hit3 is passed over on the
        // way to (1, 1).
        QCOMPARE(f.run(Command::FromStart, "hit"), qMakePair(0, 0));
        QCOMPARE(f.run(Command::Next, "hit"), qMakePair(0, 2));
        QCOMPARE(f.run(Command::Next, "hit"), qMakePair(1, 1));
        QCOMPARE(f.services.beeper.count, 0);
        // After the last match: a beep, and the place stays on the last match.
        QCOMPARE(f.run(Command::Next, "hit"), qMakePair(1, 1));
        QCOMPARE(f.services.beeper.count, 1);
        QVERIFY(f.search.state().exhausted);
        // The first failing Next still shows the last match, and a later one does not.
        QVERIFY(f.outcomes.last().show);
        // Run out: only a beep until the search starts over.
        f.run(Command::Next, "hit");
        QCOMPARE(f.services.beeper.count, 2);
        QVERIFY(!f.outcomes.last().show);
        // FromStart leaves the exhausted state and finds the first hit again.
        QCOMPARE(f.run(Command::FromStart, "hit"), qMakePair(0, 0));
        // The text of the last search is kept in the state.
        QCOMPARE(f.search.state().previousText, QStringLiteral("hit"));
    }

    void enterStartsOverForANewTextAndGoesOnForTheSame()
    {
        Fixture f;
        f.setLists({SongListRecord{"A", {f.file("1/ab.mp3"), f.file("1/abc.mp3")}, "c"}});
        // The first Enter with "ab" starts at (0, 0). The same text again goes on to abc.mp3 at
        // (0, 1). "abc" is new text and starts over, finding (0, 1). "ab" is new against "abc" and
        // starts over at (0, 0).
        QCOMPARE(f.run(Command::Enter, "ab"), qMakePair(0, 0));
        QCOMPARE(f.run(Command::Enter, "ab"), qMakePair(0, 1));
        QCOMPARE(f.run(Command::Enter, "abc"), qMakePair(0, 1));
        QCOMPARE(f.run(Command::Enter, "ab"), qMakePair(0, 0));
        // "次を検索" with a new text is a new search, whatever the old one had run out of.
        f.run(Command::Next, "ab");
        f.run(Command::Next, "ab");
        QVERIFY(f.search.state().exhausted);
        QCOMPARE(f.run(Command::Next, "abc"), qMakePair(0, 1));
    }

    void emptyTextFindsTheFirstExistingSong()
    {
        Fixture f;
        f.setLists({SongListRecord{"A", {f.missing("gone.mp3"), f.file("here.mp3")}, "c"}});
        // gone.mp3 is missing, so the empty text lands on here.mp3 at song 1.
        QCOMPARE(f.run(Command::FromStart, QString()), qMakePair(0, 1));
    }

    void commandsGivenMeanwhileWaitTheirTurn()
    {
        Fixture f;
        f.setLists({SongListRecord{"A", {f.file("x1.mp3"), f.file("x2.mp3")}, "c"}});
        // The second request is sent before the first finishes. It waits for its turn and then
        // goes on from x1 to x2.
        f.search.request(Command::FromStart, "x");
        f.search.request(Command::Next, "x");
        QTRY_COMPARE(f.outcomes.size(), 2);
        QCOMPARE(f.outcomes.at(1).song, 1);
        QVERIFY(!f.search.isRunning());
    }

    void listNameSearchGoesForwardWithoutWrapping()
    {
        Fixture f;
        // The song paths are never created, since only list names are searched here.
        f.setLists({SongListRecord{"rock 1", {"/a"}, "c"}, SongListRecord{"jazz", {"/b"}, "c"},
                    SongListRecord{"Rock 2", {"/c"}, "c"}, SongListRecord{"rock 3", {"/d"}, "c"}});
        // "Rock 2" is passed over, so "rock" finds lists 0 and 3 only, in forward order.
        QCOMPARE(f.search.findListName("rock"), 0);
        QCOMPARE(f.search.findListName("rock"), 3);
        // Past the last match there is no wrapping: a beep, nothing found, and the current list
        // stays at 3.
        QCOMPARE(f.search.findListName("rock"), std::nullopt);
        QCOMPARE(f.services.beeper.count, 1);
        QCOMPARE(f.search.state().list, 3);
        // A new text is searched from the top again, so "jazz" is found at list 1 although the
        // current list is 3.
        QCOMPARE(f.search.findListName("jazz"), 1);
    }
};

// No widgets are used, so a GUI-less application is enough.
QTEST_GUILESS_MAIN(TestSongFileSearch)
#include "tst_songfilesearch.moc"
