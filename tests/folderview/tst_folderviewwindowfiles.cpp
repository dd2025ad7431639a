// The two files of the folder display settings window: its search history and its size.
#include "folderview/FolderSearchHistory.h"
#include "folderview/FolderViewTexts.h"
#include "folderview/FolderViewWindowSize.h"
#include "platform/TextCodec.h"
#include "settings/SettingsFolder.h"
#include "support/TestFiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace kaede;
namespace texts = kaede::folderviewTexts;

namespace {

// Writes each value in double quotes followed by CR LF, encoded with TextCodec. This is the
// history file's own form, as the comparison at 884 shows.
QByteArray quoted(const QStringList &values)
{
    QString text;
    for (const QString &value : values)
        text += '"' + value + "\"\r\n";
    return TextCodec::encode(text);
}

} // namespace

class TestFolderViewWindowFiles : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<SettingsFolder> m_settings;

    QString file(const QString &name) const { return m_settings->filePath(name); }
    QByteArray historyBytes() const { return test::readBytes(file(texts::searchHistoryFile())); }
    // Makes the settings folder first, since init removed it.
    void writeHistory(const QStringList &values)
    {
        QDir().mkpath(m_settings->path());
        test::writeBytes(file(texts::searchHistoryFile()), quoted(values));
    }

private Q_SLOTS:
    void init()
    {
        // Removes the settings folder before each test. The temporary folder itself lasts for the
        // whole test object.
        QDir(m_dir.filePath("設定")).removeRecursively();
        m_settings = std::make_unique<SettingsFolder>(m_dir.filePath("設定"), m_dir.path());
    }

    void missingHistoryIsEmptyAndMade()
    {
        FolderSearchHistory history(*m_settings);
        history.load();
        QVERIFY(history.entries().isEmpty());
        QVERIFY(history.text().isEmpty());
        // Loading a missing history creates the file, with zero bytes.
        QVERIFY(QFile::exists(file(texts::searchHistoryFile())));
        QCOMPARE(historyBytes(), QByteArray());
    }

    void readsNonEmptyEntriesAndTheFirstAsText()
    {
        // Empty entries are dropped when reading. The first non-empty entry, ".mp3", becomes the
        // text.
        writeHistory({"", ".mp3", "", "/m/曲"});
        FolderSearchHistory history(*m_settings);
        history.load();
        QCOMPARE(history.entries(), (QStringList{".mp3", "/m/曲"}));
        QCOMPARE(history.text(), QString(".mp3"));
    }

    void records_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("new text first")
            << QStringList{"b", "c"} << "a" << QStringList{"a", "b", "c"};
        // A text already known moves to the top instead of appearing twice.
        QTest::newRow("a known text moves to the top, once")
            << QStringList{"a", "b", "c"} << "c" << QStringList{"c", "a", "b"};
        // An empty text adds no entry, but the text still becomes empty (855).
        QTest::newRow("an empty text adds nothing")
            << QStringList{"a", "b"} << "" << QStringList{"a", "b"};
        // Quotes, angle brackets, ampersands and apostrophes inside a value are stored and read
        // back unchanged.
        QTest::newRow("quotes and markup read back")
            << QStringList{"a"} << "\"<b>\" & 'x'" << QStringList{"\"<b>\" & 'x'", "a"};
    }
    void records()
    {
        QFETCH(QStringList, before);
        QFETCH(QString, text);
        QFETCH(QStringList, entries);
        writeHistory(before);
        FolderSearchHistory history(*m_settings);
        history.load();
        history.add(text);
        QCOMPARE(history.entries(), entries);
        QCOMPARE(history.text(), text);
        // A second history reads the file, which proves add wrote it at once.
        FolderSearchHistory again(*m_settings);
        again.load();
        QCOMPARE(again.entries(), entries);
    }

    void keepsTheNewest200()
    {
        FolderSearchHistory history(*m_settings);
        history.load();
        // 250 adds against a limit of kMaxEntries, which is 200. s1 to s50 drop off, leaving s250
        // newest first down to s51.
        for (int i = 1; i <= 250; ++i)
            history.add(QStringLiteral("s%1").arg(i));
        FolderSearchHistory again(*m_settings);
        again.load();
        QCOMPARE(again.entries().size(), FolderSearchHistory::kMaxEntries);
        QCOMPARE(again.entries().first(), QStringLiteral("s250"));
        QCOMPARE(again.entries().last(), QStringLiteral("s51"));
    }

    // With A (newest), B, C and A in the box, the oldest left becomes the text and is written
    // first.
    void removesOneAndWritesTheOldestFirst()
    {
        writeHistory({"A", "B", "C"});
        FolderSearchHistory history(*m_settings);
        history.load();
        // The entries are A, B, C with A as the text. Removing A leaves B, C, and the oldest, C,
        // becomes the text.
        history.removeOne(history.text());
        QCOMPARE(history.entries(), (QStringList{"B", "C"}));
        QCOMPARE(history.text(), QStringLiteral("C"));
        // The file is written oldest first, so C comes before B.
        QCOMPARE(historyBytes(), quoted({"C", "B"}));
        history.removeOne("C");
        history.removeOne("B");
        QVERIFY(history.entries().isEmpty());
        QCOMPARE(history.text(), QString());
        // Once the last entry is removed, the file is empty and has zero bytes.
        QCOMPARE(historyBytes(), QByteArray());
    }

    void removesAll()
    {
        writeHistory({"A", "B"});
        FolderSearchHistory history(*m_settings);
        history.load();
        history.removeAll();
        QVERIFY(history.entries().isEmpty() && history.text().isEmpty());
        // removeAll also truncates the file to zero bytes.
        QCOMPARE(historyBytes(), QByteArray());
    }

    void windowSize_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("width");
        QTest::addColumn<QByteArray>("after");
        // The file is the height line, the width line and an empty line, each ending in CR LF. The
        // defaults are 7050 and 8580.
        const QByteArray defaults("7050\r\n8580\r\n\r\n");
        // A zero-byte file counts as new: load writes the default lines into it.
        QTest::newRow("new file gets the defaults") << QByteArray() << 7050 << 8580 << defaults;
        QTest::newRow("stored") << QByteArray("6000\r\n9000\r\n\r\n") << 6000 << 9000
                                << QByteArray("6000\r\n9000\r\n\r\n");
        // As every whole number of the settings files: a half goes to the even neighbour.
        QTest::newRow("a fraction is rounded") << QByteArray("6000.4\r\n9001.5\r\n\r\n") << 6000
                                               << 9002 << QByteArray("6000.4\r\n9001.5\r\n\r\n");
        // Text and a negative number are both refused, giving the defaults. The bad file is left
        // as it was.
        QTest::newRow("not numbers keep the defaults")
            << QByteArray("high\r\n-5\r\n\r\n") << 7050 << 8580 << QByteArray("high\r\n-5\r\n\r\n");
    }
    void windowSize()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, height);
        QFETCH(int, width);
        QFETCH(QByteArray, after);
        QDir().mkpath(m_settings->path());
        test::writeBytes(file(texts::windowSizeFile()), bytes);
        // load is static and returns the size as a value.
        const FolderViewWindowSize size = FolderViewWindowSize::load(*m_settings);
        QCOMPARE(size.height, height);
        QCOMPARE(size.width, width);
        QCOMPARE(test::readBytes(file(texts::windowSizeFile())), after);
        // save writes whole numbers in the same three-line CR LF form.
        FolderViewWindowSize{4000, 5000}.save(*m_settings);
        QCOMPARE(test::readBytes(file(texts::windowSizeFile())),
                 QByteArray("4000\r\n5000\r\n\r\n"));
    }
};

QTEST_GUILESS_MAIN(TestFolderViewWindowFiles)
#include "tst_folderviewwindowfiles.moc"
