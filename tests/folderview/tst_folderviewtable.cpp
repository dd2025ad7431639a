// The folder display rules: their file, the defaults, and the mode they pick for a folder.
#include "folderview/FolderViewTable.h"
#include "folderview/FolderViewTexts.h"
#include "settings/SettingsFolder.h"
#include "support/TestFiles.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace kaede;
namespace texts = kaede::folderviewTexts;
using Mode = FolderViewModes::Mode;

// Registers QList<ViewRule> so it can be a data column at 317 and 394.
Q_DECLARE_METATYPE(QList<kaede::ViewRule>)

namespace {

// Builds one record line: the key-open marker, the key, the key-close marker, the mode and the
// mode-close marker, with no text before or after.
QString record(const QString &key, const QString &mode)
{
    return texts::keyOpen() + key + texts::keyClose() + mode + texts::modeClose();
}

// Turns rules into record lines in order, for comparing against the bytes test::settingsBytes
// builds.
QStringList records(const QList<ViewRule> &rules)
{
    QStringList lines;
    for (const ViewRule &rule : rules)
        lines.append(record(rule.key, rule.mode));
    return lines;
}

} // namespace

class TestFolderViewTable : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // A new SettingsFolder object is built before each test; cleanup removes its folder on disk.
    std::unique_ptr<SettingsFolder> m_settings;

    QString tableFile() const { return m_settings->filePath(texts::tableFile()); }

private Q_SLOTS:
    void init()
    {
        // The settings folder is a subfolder of the temporary folder with a non-ASCII name. m_dir
        // lives as long as the test object, so only this subfolder changes between tests.
        m_settings = std::make_unique<SettingsFolder>(m_dir.filePath("設定"), m_dir.path());
    }
    // Deletes the settings folder after each test, so the next init finds no table file.
    void cleanup() { QDir(m_dir.filePath("設定")).removeRecursively(); }

    void newOrEmptyFileGivesTheDefaultsWrittenAtOnce_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("missing") << false << QByteArray();
        QTest::newRow("empty") << true << QByteArray();
        // The first line is empty, so parsing stops before the valid record that follows (see
        // 351). Zero rules are read, and the file counts as new just like a missing one.
        QTest::newRow("first line empty")
            << true << test::settingsBytes({"", record(".txt", texts::list())});
    }
    void newOrEmptyFileGivesTheDefaultsWrittenAtOnce()
    {
        QFETCH(bool, exists);
        QFETCH(QByteArray, bytes);
        if (exists) {
            // The settings folder is made only for rows where the file should exist. In the
            // missing row, load itself must make it.
            QDir().mkpath(m_settings->path());
            test::writeBytes(tableFile(), bytes);
        }
        FolderViewTable table(*m_settings);
        // The spy is connected before load, so the single change from loading is counted.
        QSignalSpy changed(&table, &FolderViewTable::changed);
        table.load();
        // The defaults hold 9 rules, from the .mp3 rule first to the folder-key rule last.
        QCOMPARE(table.count(), 9);
        QCOMPARE(table.rules().first(), (ViewRule{".mp3", texts::details()}));
        QCOMPARE(table.rules().last(), (ViewRule{texts::folderKey(), texts::details()}));
        // The defaults are written back in full at once, so a missing or empty file is replaced
        // during load itself.
        QCOMPARE(test::readBytes(tableFile()),
                 test::settingsBytes(records(FolderViewTable::defaultRules())));
        QCOMPARE(changed.count(), 1);
    }

    // Markers without anything between them, CR LF after each record and one more at the end,
    // cp932 while every character fits and UTF-8 with a byte-order mark when one does not.
    void writesAndReadsBackTheFile_data()
    {
        QTest::addColumn<QList<ViewRule>>("rules");
        QTest::addColumn<bool>("cp932");
        QTest::newRow("defaults") << FolderViewTable::defaultRules() << true;
        // A key with a space and a CJK character, a key with quote, angle and ampersand
        // characters, and a mode that is no known mode name. All of them are stored and read back
        // as given; modeFor only ignores the unknown mode later (row 420).
        QTest::newRow("folder and odd keys") << QList<ViewRule>{{"/home/a b/曲", texts::list()},
                                                                {".<b>&\"", texts::tiles()},
                                                                {".x", "never a mode"}}
                                             << true;
        // A character outside cp932 forces UTF-8 with a byte-order mark.
        QTest::newRow("outside cp932")
            << QList<ViewRule>{{"/home/Musique/été 🎵", texts::icons()}} << false;
        // No rules: the file has no records and no byte-order mark.
        QTest::newRow("none") << QList<ViewRule>{} << true;
    }
    void writesAndReadsBackTheFile()
    {
        QFETCH(QList<ViewRule>, rules);
        QFETCH(bool, cp932);
        FolderViewTable table(*m_settings);
        // setRules writes the file at once; no separate save call is made.
        table.setRules(rules);
        const QByteArray bytes = test::readBytes(tableFile());
        // The file starts with the UTF-8 byte-order mark exactly when the text cannot be encoded
        // as cp932.
        QCOMPARE(bytes.startsWith("\xEF\xBB\xBF"), !cp932);
        // The exact bytes are checked only for the cp932 rows. The UTF-8 row is checked by reading
        // it back.
        if (cp932)
            QCOMPARE(bytes, test::settingsBytes(records(rules)));
        if (rules.isEmpty())
            return; // an empty file reads as new: the defaults come back
        // A second table on the same settings reads from disk, so this proves the file alone holds
        // the rules.
        FolderViewTable again(*m_settings);
        again.load();
        QCOMPARE(again.rules(), rules);
    }

    void readsRecordsUpToTheFirstBrokenLine_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("count");
        const QString good = record(".a", texts::list());
        QTest::newRow("all good") << QStringList{good, good, good} << 3;
        // Everything after the first broken line is dropped, including good lines.
        QTest::newRow("empty line ends") << QStringList{good, "", good} << 1;
        QTest::newRow("missing key marker")
            << QStringList{good, ".b" + texts::keyClose() + texts::list() + texts::modeClose(),
                           good}
            << 1;
        // The broken line is the third one, so the two good lines before it are kept: count 2.
        QTest::newRow("missing mode marker")
            << QStringList{good, good, texts::keyOpen() + ".b" + texts::keyClose() + texts::list()}
            << 2;
        // The markers must come in the order key-open, key-close, mode-close. Here the first line
        // breaks the rule, so nothing is read.
        QTest::newRow("markers out of order")
            << QStringList{texts::keyOpen() + ".b" + texts::modeClose() + texts::list() +
                               texts::keyClose(),
                           good}
            << 0;
        // A record with nothing between its key markers counts as broken.
        QTest::newRow("empty key ends") << QStringList{good, record("", texts::list()), good} << 1;
        // Text before the key-open marker and after the mode-close marker is ignored. The key
        // still reads as ".a".
        QTest::newRow("text around the markers") << QStringList{"junk" + good + "junk", good} << 2;
    }
    void readsRecordsUpToTheFirstBrokenLine()
    {
        QFETCH(QStringList, lines);
        QFETCH(int, count);
        // parse is static and works on lines that are already decoded, without the file.
        const QList<ViewRule> rules = FolderViewTable::parse(lines);
        QCOMPARE(rules.size(), count);
        for (const ViewRule &rule : rules)
            QCOMPARE(rule, (ViewRule{".a", texts::list()}));
    }

    // The file keeps 1001 rules: the table holds no more, so nothing shown is lost at the next
    // start.
    void holdsNoMoreRulesThanTheFileKeeps()
    {
        QList<ViewRule> many;
        for (int i = 0; i < 1200; ++i)
            many.append({QStringLiteral(".e%1").arg(i), texts::details()});
        FolderViewTable table(*m_settings);
        table.setRules(many);
        // Of the 1200 rules only kCapacity are kept, and the 199 dropped are the last ones.
        QCOMPARE(table.count(), FolderViewTable::kCapacity);
        FolderViewTable again(*m_settings);
        again.load();
        // The file read back holds the first kCapacity rules in their original order.
        QCOMPARE(again.rules(), many.mid(0, FolderViewTable::kCapacity));
    }

    void picksTheModeForAFolder_data()
    {
        QTest::addColumn<QList<ViewRule>>("rules");
        QTest::addColumn<QString>("focused");
        QTest::addColumn<int>("mode");
        const QList<ViewRule> defaults = FolderViewTable::defaultRules();
        // The focused item's extension picks the mode when no folder rule matches its folder.
        QTest::newRow("pictures") << defaults << "/p/a.jpg" << int(FolderViewModes::Thumbnails);
        QTest::newRow("songs") << defaults << "/m/01 a.mp3" << int(FolderViewModes::Details);
        // The extension is compared with case: ".MP3" does not match the default ".mp3" rule.
        QTest::newRow("extension is case-sensitive")
            << defaults << "/m/A.MP3" << int(FolderViewModes::NoMode);
        // A name without an extension, here /m/sub and /m/README, takes the folder-key rule.
        QTest::newRow("a subfolder takes the folder rule")
            << QList<ViewRule>{{texts::folderKey(), texts::tiles()}} << "/m/sub"
            << int(FolderViewModes::Tiles);
        QTest::newRow("so does a file without extension")
            << QList<ViewRule>{{texts::folderKey(), texts::tiles()}} << "/m/README"
            << int(FolderViewModes::Tiles);
        // Only the text from the last dot of the file name counts. For x.tar.gz that is ".gz", so
        // the ".tar.gz" rule never matches.
        QTest::newRow("the last dot of the name counts")
            << QList<ViewRule>{{".gz", texts::list()}, {".tar.gz", texts::icons()}}
            << "/a.b/x.tar.gz" << int(FolderViewModes::List);
        // The dot in "a.b" belongs to the folder, not to the name, so README still has no
        // extension.
        QTest::newRow("a dot in the folder is no extension")
            << QList<ViewRule>{{texts::folderKey(), texts::tiles()}} << "/a.b/README"
            << int(FolderViewModes::Tiles);
        QTest::newRow("empty folder") << defaults << "" << int(FolderViewModes::NoMode);
        // Among matching extension rules the last one wins: the second .jpg rule gives Tiles.
        QTest::newRow("last matching extension rule wins")
            << QList<ViewRule>{{".jpg", texts::list()},
                               {".png", texts::icons()},
                               {".jpg", texts::tiles()}}
            << "/p/a.jpg" << int(FolderViewModes::Tiles);
        // A rule whose mode is no known name is skipped, so the earlier .jpg rule's List stays in
        // force.
        QTest::newRow("a wrong mode name sets nothing")
            << QList<ViewRule>{{".jpg", texts::list()}, {".jpg", "大きい"}} << "/p/a.jpg"
            << int(FolderViewModes::List);
        // A rule whose key is the focused item's folder wins over any extension rule, wherever it
        // sits in the list.
        QTest::newRow("folder rule wins over the extension")
            << defaults + QList<ViewRule>{{"/p", texts::list()}} << "/p/a.jpg"
            << int(FolderViewModes::List);
        // Among rules for the same folder the first one wins, unlike extension rules.
        QTest::newRow("first folder rule wins")
            << QList<ViewRule>{{"/p", texts::icons()}, {"/p", texts::list()}} << "/p/a.jpg"
            << int(FolderViewModes::Icons);
        // Folder keys must equal the folder exactly. "/p/sub" and "/" do not match /p, so the .jpg
        // default applies.
        QTest::newRow("folder rule of another folder")
            << defaults + QList<ViewRule>{{"/p/sub", texts::list()}, {"/", texts::list()}}
            << "/p/a.jpg" << int(FolderViewModes::Thumbnails);
        QTest::newRow("folder rule is case-sensitive")
            << QList<ViewRule>{{"/P", texts::list()}} << "/p/a.jpg" << int(FolderViewModes::NoMode);
        // A trailing slash on the key is ignored: "/p/" matches the folder /p.
        QTest::newRow("folder rule with a trailing slash")
            << QList<ViewRule>{{"/p/", texts::list()}} << "/p/a.jpg" << int(FolderViewModes::List);
        QTest::newRow("file address form") << QList<ViewRule>{{"/p", texts::list()}}
                                           << "file:///p/a" << int(FolderViewModes::List);
        QTest::newRow("root folder")
            << QList<ViewRule>{{"/", texts::icons()}} << "/a.jpg" << int(FolderViewModes::Icons);
        // A key starting with neither a dot nor a slash never matches anything.
        QTest::newRow("key without dot or slash never matches")
            << QList<ViewRule>{{"jpg", texts::list()}, {"p", texts::list()}} << "/p/a.jpg"
            << int(FolderViewModes::NoMode);
    }
    void picksTheModeForAFolder()
    {
        QFETCH(QList<ViewRule>, rules);
        QFETCH(QString, focused);
        QFETCH(int, mode);
        FolderViewTable table(*m_settings);
        table.setRules(rules);
        // The mode is compared as int, matching the int data column.
        QCOMPARE(int(table.modeFor(focused)), mode);
    }
};

QTEST_GUILESS_MAIN(TestFolderViewTable)
#include "tst_folderviewtable.moc"
