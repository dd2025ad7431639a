/*
 * Tests SearchHistory, the newest-first list of texts behind a search box, which reads from and
 * writes to one QuotedLineFile in a SettingsFolder. Each test makes its own Fixture, so every test
 * gets a fresh temporary folder. The file is written in the quoted form before load(), and after
 * each operation the test compares the list in memory, the text the box shows and what the file
 * holds.
 */
#include "settings/QuotedLineFile.h"
#include "settings/SearchHistory.h"
#include "settings/SettingsFolder.h"
#include "support/TestFiles.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace kaede;

namespace {

// Any history file: the collection windows and the folder display settings each have one.
const QString kFile = QStringLiteral("検索履歴のリスト.txt");

// Members are built in declaration order: dir first, then settings from its path, then history
// from settings; reordering them would hand a folder that is not yet built to the next member.
struct Fixture {
    QTemporaryDir dir;
    SettingsFolder settings{dir.path(), dir.path()};
    SearchHistory history{settings, kFile};

    QString filePath() const { return settings.filePath(kFile); }
    QStringList fileEntries() const
    {
        // Reads the file as it is on disk, so each check sees what the history actually wrote.
        return QuotedLineFile::fromBytes(test::readBytes(filePath()));
    }
    void writeEntries(const QStringList &entries)
    {
        test::writeBytes(filePath(), QuotedLineFile::toBytes(entries));
    }
};

} // namespace

class TestSearchHistory : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // With no file, load leaves entries and text empty and creates an empty file of zero bytes.
    void missingFileGivesAnEmptyHistoryAndAnEmptyFile()
    {
        Fixture f;
        f.history.load();
        QVERIFY(f.history.entries().isEmpty());
        QVERIFY(f.history.text().isEmpty());
        QVERIFY(QFileInfo::exists(f.filePath()));
        QCOMPARE(QFileInfo(f.filePath()).size(), 0);
    }

    void loadShowsTheMostRecent()
    {
        Fixture f;
        // The later "new" and the empty line are dropped on load: only the first copy of a text is
        // kept, and the box shows the newest entry.
        f.writeEntries({"new", "", "old", "new"});
        f.history.load();
        QCOMPARE(f.history.entries(), (QStringList{"new", "old"}));
        QCOMPARE(f.history.text(), QStringLiteral("new"));
    }

    // Each row: the history before (newest first), the operation, the entries, the box's text
    // and the file afterwards.
    void operations_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("boxText");
        QTest::addColumn<QStringList>("file");
        using S = QStringList;
        // Each row reads: history before, operation, its argument, expected entries, box text and
        // file.
        QTest::newRow("new text goes first") << S{"A", "B"} << "add"
                                             << "C" << S{"C", "A", "B"} << "C" << S{"C", "A", "B"};
        QTest::newRow("repeated text moves up, once")
            << S{"A", "B", "C"} << "add"
            << "B" << S{"B", "A", "C"} << "B" << S{"B", "A", "C"};
        QTest::newRow("empty text adds nothing") << S{"A", "B"} << "add"
                                                 << "" << S{"A", "B"} << "" << S{"A", "B"};
        QTest::newRow("quotes read back as typed")
            << S{"A"} << "add"
            << "say \"hi\"" << S{"say \"hi\"", "A"} << "say \"hi\"" << S{"say \"hi\"", "A"};
        // After removing "A" from A, B, C the list is B, C, but the box shows "C" and the file is
        // written with "C" first.
        QTest::newRow("delete one: the oldest left is shown and written first")
            << S{"A", "B", "C"} << "removeOne"
            << "A" << S{"B", "C"} << "C" << S{"C", "B"};
        QTest::newRow("delete the last one") << S{"A"} << "removeOne"
                                             << "A" << S{} << "" << S{};
        QTest::newRow("delete all") << S{"A", "B"} << "removeAll"
                                    << "" << S{} << "" << S{};
        // Saving at closing leaves the list in memory as it was, yet the file gains the typed text
        // at its top.
        QTest::newRow("closing writes the box's text first")
            << S{"A", "B"} << "save"
            << "typed" << S{"A", "B"} << "A" << S{"typed", "A", "B"};
    }
    void operations()
    {
        QFETCH(QStringList, before);
        QFETCH(QString, operation);
        QFETCH(QString, text);
        QFETCH(QStringList, entries);
        QFETCH(QString, boxText);
        QFETCH(QStringList, file);
        Fixture f;
        f.writeEntries(before);
        f.history.load();
        // The operation name picks the call; any name not listed falls to save.
        if (operation == "add")
            f.history.add(text);
        else if (operation == "removeOne")
            f.history.removeOne(text);
        else if (operation == "removeAll")
            f.history.removeAll();
        else
            f.history.save(text);
        QCOMPARE(f.history.entries(), entries);
        QCOMPARE(f.history.text(), boxText);
        QCOMPARE(f.fileEntries(), file);
    }

    // Adding kMaxEntries texts fills the history exactly, with "text 1" oldest at the end of the
    // file.
    void keepsTwoHundredAndDropsTheOldest()
    {
        Fixture f;
        f.history.load();
        for (int i = 1; i <= SearchHistory::kMaxEntries; ++i)
            f.history.add(QStringLiteral("text %1").arg(i));
        QCOMPARE(f.fileEntries().size(), SearchHistory::kMaxEntries);
        QCOMPARE(f.fileEntries().last(), QStringLiteral("text 1"));
        // One more text pushes out the oldest, "text 1", so the file now runs from "text 201" to
        // "text 2".
        f.history.add(QStringLiteral("text 201"));
        const QStringList file = f.fileEntries();
        QCOMPARE(file.size(), SearchHistory::kMaxEntries);
        QCOMPARE(file.first(), QStringLiteral("text 201"));
        QCOMPARE(file.last(), QStringLiteral("text 2"));
        QCOMPARE(f.history.entries(), file);
        // A typed text at closing still leaves 200 in the file.
        f.history.save(QStringLiteral("typed"));
        QCOMPARE(f.fileEntries().size(), SearchHistory::kMaxEntries);
    }
};

QTEST_GUILESS_MAIN(TestSearchHistory)
#include "tst_searchhistory.moc"
