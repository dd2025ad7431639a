/*
 * Tests the settings file layer: LineFile turns up to kCellCount text cells into CRLF lines and
 * back, in cp932 or, behind a UTF-8 byte order mark, in UTF-8 whenever cp932 would not give the
 * text back unchanged; QuotedLineFile does the same for lists of quoted values; SettingsFolder
 * loads and saves such files inside one folder. Each test builds its bytes or files from scratch,
 * mostly in its own QTemporaryDir, so nothing carries over between tests. The folder tests check
 * that a failure reaches the prompter once, that foreign files in a settings file's place are left
 * as they are, and that a pair saved together reads back as one list.
 */
#include "platform/AtomicFile.h"
#include "platform/RegularFile.h"
#include "settings/LineFile.h"
#include "settings/QuotedLineFile.h"
#include "settings/SettingsFolder.h"
#include "settings/SettingsTexts.h"
#include "support/FakeServices.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <tuple>

using namespace kaede;

class TestLineFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Cells 0 to 4 are set, cell 5 is left empty and cell 6 is set: the empty cell ends the list,
    // so cell 6 never reaches the bytes.
    void saveStopsAtFirstEmptyCell()
    {
        LineFile file;
        for (int i = 0; i < 5; ++i)
            file.setCell(i, QString::number(i));
        file.setCell(6, QStringLiteral("never written"));
        // Five lines "0" to "4", each ended by CRLF, then one bare CRLF that marks where the list
        // stops.
        QCOMPARE(file.toBytes(), QByteArray("0\r\n1\r\n2\r\n3\r\n4\r\n\r\n"));
    }

    // Each row gives the raw bytes, the content they must read as, and whether the file must count
    // as new.
    void loadParsesLines_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("content");
        QTest::addColumn<bool>("isNew");
        // A file with no bytes at all counts as new and has no content.
        QTest::newRow("empty file") << QByteArray() << QStringList() << true;
        QTest::newRow("saved form")
            << QByteArray("a\r\nb\r\n\r\n") << QStringList{"a", "b"} << false;
        QTest::newRow("no final line end")
            << QByteArray("a\r\nb") << QStringList{"a", "b"} << false;
        QTest::newRow("lone LF lines") << QByteArray("a\nb\n") << QStringList{"a", "b"} << false;
        // An empty first line makes the whole file new with empty content, even though "x" follows
        // it.
        QTest::newRow("empty first line is new")
            << QByteArray("\r\nx\r\n") << QStringList() << true;
        // Without a byte order mark the bytes are read as cp932.
        QTest::newRow("cp932") << QByteArray("\x90\xdd\x92\xe8\r\n") << QStringList{"設定"}
                               << false;
    }
    void loadParsesLines()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, content);
        QFETCH(bool, isNew);
        const LineFile file = LineFile::fromBytes(bytes);
        QCOMPARE(file.content(), content);
        QCOMPARE(file.isNew(), isNew);
        // Only the "empty first line is new" row is new with more than two bytes; there content()
        // is empty, but cell(1) still holds the "x" that followed.
        if (isNew && bytes.size() > 2)
            QCOMPARE(file.cell(1), QStringLiteral("x")); // later values are read but unused
    }

    void keeps3001LinesAndDropsTheRest()
    {
        QStringList lines;
        for (int i = 0; i < 100000; ++i)
            lines.append(QString::number(i + 1));
        const LineFile file = LineFile::fromBytes(test::settingsBytes(lines));
        QCOMPARE(file.content().size(), LineFile::kCellCount);
        QCOMPARE(file.content().last(), QStringLiteral("3001"));
        // The saved form still ends with the last kept cell and the empty closing line; nothing
        // past it is written.
        QVERIFY(file.toBytes().endsWith("3001\r\n\r\n"));
    }

    // "Café" and the note symbol have no cp932 code, so toBytes switches to UTF-8 with a byte
    // order mark, and fromBytes sees the mark and reads the same two values back.
    void charactersOutsideCp932SurviveARoundTrip()
    {
        LineFile file;
        file.setContent({QStringLiteral("/music/Café/曲.mp3"), QStringLiteral("🎵")});
        const QByteArray bytes = file.toBytes();
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        QCOMPARE(LineFile::fromBytes(bytes).content(), file.content());
    }

    // cp932 has codes for these, but glibc reads some of them back as other characters: such a
    // text goes to the UTF-8 form, so that a song path still names its file after a save.
    void textComesBackUnchanged_data()
    {
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<bool>("asUtf8");
        // Half-width katakana and the full-width tilde come back from cp932 unchanged, so this
        // text keeps the cp932 form and no byte order mark.
        QTest::newRow("Japanese stays cp932") << QStringList{"/曲/ｶﾀｶﾅ～.mp3"} << false;
        QTest::newRow("wave dash") << QStringList{"/music/A〜B.mp3"} << true;
        QTest::newRow("yen sign") << QStringList{"/music/¥100.mp3"} << true;
        QTest::newRow("minus, dash, bar") << QStringList{"−", "—", "‖"} << true;
        QTest::newRow("cent, pound, not, overline") << QStringList{"¢£¬‾"} << true;
        // Made as a QChar: a literal's conversion from UTF-8 would drop it already.
        const QString mark(QChar(0xFEFF));
        // A U+FEFF in a value forces the UTF-8 form whether it sits on the first line or a later
        // one.
        QTest::newRow("leading U+FEFF") << QStringList{mark + "a", "b"} << true;
        QTest::newRow("U+FEFF on a later line") << QStringList{"a", mark + "b"} << true;
    }

    void textComesBackUnchanged()
    {
        QFETCH(QStringList, values);
        QFETCH(bool, asUtf8);
        LineFile file;
        file.setContent(values);
        const QByteArray bytes = file.toBytes();
        // asUtf8 decides whether the bytes must begin with the byte order mark; in either form the
        // content read back must equal the values exactly.
        QCOMPARE(bytes.startsWith("\xEF\xBB\xBF"), asUtf8);
        QCOMPARE(LineFile::fromBytes(bytes).content(), values);
    }

    // The second line and the tail hold bytes that are not valid cp932; reading goes on past them.
    void invalidCp932BytesDoNotStopReading()
    {
        const LineFile file = LineFile::fromBytes(QByteArray("ok\r\n\x81\r\nafter\r\n\xff\x82"));
        QCOMPARE(file.cell(0), QStringLiteral("ok"));
        QCOMPARE(file.cell(2), QStringLiteral("after"));
        // The bad line is not dropped: it reads as text holding the U+FFFD replacement character,
        // so the line after it keeps its index 2.
        QVERIFY(file.cell(1).contains(QChar(0xFFFD)));
    }

    // QuotedLineFile puts each value in double quotes on its own CRLF line; embedded quotes and
    // Japanese text come back as they were.
    void quotedLinesRoundTrip()
    {
        const QStringList values{QStringLiteral("A"), QStringLiteral("say \"hi\""),
                                 QStringLiteral("日本")};
        const QByteArray bytes = QuotedLineFile::toBytes(values);
        QVERIFY(bytes.startsWith("\"A\"\r\n"));
        QCOMPARE(QuotedLineFile::fromBytes(bytes), values);
        // No bytes read as an empty list.
        QCOMPARE(QuotedLineFile::fromBytes(QByteArray()), QStringList());
    }

    // The folder 設定 does not exist yet: load creates it and an empty file, and the file reads as
    // new.
    void loadCreatesFolderAndFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("設定"));
        SettingsFolder folder(path, dir.path());
        QVERIFY(folder.load(QStringLiteral("リスト.txt")).isNew());
        QVERIFY(QFile::exists(folder.filePath(QStringLiteral("リスト.txt"))));
    }

    // A directory stands in the file's place; load cannot read it and gives a new file instead of
    // failing.
    void unreadableFileReadsAsNew()
    {
        QTemporaryDir dir;
        SettingsFolder folder(dir.path(), dir.path());
        QDir(dir.path()).mkdir(QStringLiteral("前回.txt"));
        QVERIFY(folder.load(QStringLiteral("前回.txt")).isNew());
    }

    void unwritableFolderIsReportedOnce()
    {
        QTemporaryDir dir;
        test::FakePrompter prompter;
        // A plain file where the folder should be: nothing can be written inside it.
        const QString path = dir.filePath(QStringLiteral("blocked"));
        // The path is created as a one-byte file, so the folder SettingsFolder is given cannot be
        // created.
        test::writeBytes(path, "x");
        SettingsFolder folder(path, dir.path(), &prompter);
        LineFile file;
        file.setContent({QStringLiteral("1")});
        QVERIFY(folder.load(QStringLiteral("a.txt")).isNew());
        QVERIFY(!folder.save(QStringLiteral("a.txt"), file));
        QVERIFY(!folder.save(QStringLiteral("b.txt"), file));
        // One load and two failed saves of two different files leave exactly one message, the
        // not-writable text for this folder.
        QCOMPARE(prompter.messages, QStringList{settingsTexts::settingsFolderNotWritable(path)});
    }

    // Someone put a FIFO, a device or a huge file in a settings file's place: it reads as empty at
    // once (nothing blocks, nothing fills the memory) and stays as it is.
    void foreignFilesReadAsEmptyAndStay_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("FIFO") << "fifo";
        QTest::newRow("link to /dev/zero") << "zero";
        QTest::newRow("file over the size limit") << "huge";
    }

    void foreignFilesReadAsEmptyAndStay()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        test::FakePrompter prompter;
        SettingsFolder folder(dir.path(), dir.path(), &prompter);
        const QString name = QStringLiteral("前回.txt");
        const QString path = folder.filePath(name);
        // A FIFO or a link to /dev/zero is made by the test helper; otherwise a regular file is
        // grown past the size limit.
        if (kind == "fifo" || kind == "zero")
            QVERIFY(test::makeForeignFile(path, kind));
        else {
            QFile huge(path);
            // One byte over RegularFile::kMaxSize, the smallest size the folder must refuse.
            QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(RegularFile::kMaxSize + 1));
        }
        // lstat does not follow links, so for the "zero" row the link itself, not /dev/zero, is
        // what gets compared.
        const auto identity = [&path] {
            struct stat info {};
            ::lstat(QFile::encodeName(path).constData(), &info);
            return std::make_tuple(info.st_ino, info.st_mode, info.st_size);
        };
        const auto before = identity();

        QVERIFY(folder.load(name).isNew());
        LineFile file;
        file.setContent({QStringLiteral("1")});
        QVERIFY(!folder.save(name, file));
        // savePair must fail as a whole: its second file b.txt is checked below and must not
        // exist.
        QVERIFY(!folder.savePair(name, "1\r\n", QStringLiteral("b.txt"), "2\r\n"));
        // Same inode, type and size as before: the foreign file was neither replaced nor written
        // into.
        QCOMPARE(identity(), before);
        QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("b.txt"))));
        // A foreign file is refused without a message to the user.
        QVERIFY(prompter.messages.isEmpty());
    }

    // A crash between an atomic write and its rename leaves "<file>.XXXXXX" behind.
    void staleTemporariesOfItsOwnFilesGo()
    {
        QTemporaryDir dir;
        // A settings file name followed by a dot and six characters is the temporary of an
        // interrupted atomic write, and must be removed.
        const QStringList stale{"前回.txt.AbCdEf", "一般.txt.x1Y2z3"};
        // Kept: other suffixes, a name that is not one of the folder's settings files, and a
        // longer name that only begins like a temporary.
        const QStringList kept{"前回.txt.backup1", "前回.txt.bak", "写真.jpg.AbCdEf",
                               "前回.txt.AbCdEf.old"};
        for (const QString &name : stale + kept)
            test::writeBytes(QDir(dir.path()).filePath(name), "x");
        SettingsFolder folder(dir.path(), dir.path());
        // After this load and the save below, both stale temporaries must be gone and every kept
        // file still there.
        folder.load(QStringLiteral("前回.txt"));
        LineFile file;
        file.setContent({QStringLiteral("1")});
        QVERIFY(folder.save(QStringLiteral("一般.txt"), file));
        for (const QString &name : stale)
            QVERIFY2(!QFile::exists(QDir(dir.path()).filePath(name)), qPrintable(name));
        for (const QString &name : kept)
            QVERIFY2(QFile::exists(QDir(dir.path()).filePath(name)), qPrintable(name));
    }

    // Two files that hold one list: whatever moment a save was cut at, the pair reads back as
    // the old list or the new one.
    void aPairCutShortReadsAsOldOrNew_data()
    {
        // What the cut left: each temporary missing (""), cut off ("part") or complete ("whole"),
        // and each file of the pair still the old one or already the new one.
        QTest::addColumn<QString>("firstTemporary");
        QTest::addColumn<QString>("secondTemporary");
        QTest::addColumn<bool>("firstNew");
        QTest::addColumn<bool>("secondNew");
        QTest::addColumn<bool>("readsNew");
        QTest::addColumn<bool>("repaired");
        // First row: the first temporary is half written and the second never started, so the old
        // pair stays and the leftovers count as a repair.
        QTest::newRow("cut in the first") << "part"
                                          << "" << false << false << false << true;
        QTest::newRow("cut in the second") << "whole"
                                           << "part" << false << false << false << true;
        QTest::newRow("cut before the renames") << "whole"
                                                << "whole" << false << false << false << true;
        // Here the first file was already renamed into place and the second temporary is complete,
        // so finishing must move the second one in and the pair reads new.
        QTest::newRow("cut between the renames") << ""
                                                 << "whole" << true << false << true << true;
        // Nothing left behind: the pair is already new and finishPair reports that it repaired
        // nothing.
        QTest::newRow("not cut") << ""
                                 << "" << true << true << true << false;
    }

    void aPairCutShortReadsAsOldOrNew()
    {
        QFETCH(QString, firstTemporary);
        QFETCH(QString, secondTemporary);
        QFETCH(bool, firstNew);
        QFETCH(bool, secondNew);
        QFETCH(bool, readsNew);
        QFETCH(bool, repaired);
        QTemporaryDir dir;
        SettingsFolder folder(dir.path(), dir.path());
        const QString first = folder.filePath(QStringLiteral("names.txt"));
        const QString second = folder.filePath(QStringLiteral("addresses.txt"));
        const QByteArray oldFirst = "a\r\nb\r\n\r\n", oldSecond = "/a\r\n/b\r\n\r\n";
        const QByteArray newFirst = "x\r\na\r\nb\r\n\r\n";
        const QByteArray newSecond = "/x\r\n/a\r\n/b\r\n\r\n";
        // An empty how writes no temporary, "part" writes the first half of the new bytes,
        // anything else writes them whole.
        const auto leave = [](const QString &path, const QString &how, const QByteArray &whole) {
            if (!how.isEmpty())
                test::writeBytes(path, how == "part" ? whole.left(whole.size() / 2) : whole);
        };
        test::writeBytes(first, firstNew ? newFirst : oldFirst);
        test::writeBytes(second, secondNew ? newSecond : oldSecond);
        // The temporaries go where pairTemporaryPath puts them, the place finishPair looks for
        // them.
        leave(pairTemporaryPath(first), firstTemporary, newFirst);
        leave(pairTemporaryPath(second), secondTemporary, newSecond);

        // finishPair returns whether it found leftovers of a cut save to clear up.
        QCOMPARE(folder.finishPair(QStringLiteral("names.txt"), QStringLiteral("addresses.txt")),
                 repaired);
        QCOMPARE(test::readBytes(first), readsNew ? newFirst : oldFirst);
        QCOMPARE(test::readBytes(second), readsNew ? newSecond : oldSecond);
        // Afterwards the two settings files are the only files: every temporary was moved in or
        // removed.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files),
                 (QStringList{"addresses.txt", "names.txt"}));
    }

    // A second savePair replaces both files of the first and leaves no temporaries behind.
    void aPairIsSavedWhole()
    {
        QTemporaryDir dir;
        SettingsFolder folder(dir.path(), dir.path());
        QVERIFY(
            folder.savePair(QStringLiteral("n.txt"), "a\r\n", QStringLiteral("d.txt"), "/a\r\n"));
        QVERIFY(
            folder.savePair(QStringLiteral("n.txt"), "b\r\n", QStringLiteral("d.txt"), "/b\r\n"));
        QCOMPARE(test::readBytes(folder.filePath(QStringLiteral("n.txt"))), "b\r\n");
        QCOMPARE(test::readBytes(folder.filePath(QStringLiteral("d.txt"))), "/b\r\n");
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), (QStringList{"d.txt", "n.txt"}));
    }

    void failedFileIsReportedOncePerFile()
    {
        QTemporaryDir dir;
        test::FakePrompter prompter;
        SettingsFolder folder(dir.path(), dir.path(), &prompter);
        // A folder where a file should be: that file cannot be replaced, the others can.
        QDir(dir.path()).mkdir(QStringLiteral("a.txt"));
        LineFile file;
        file.setContent({QStringLiteral("1")});
        QVERIFY(!folder.save(QStringLiteral("a.txt"), file));
        QVERIFY(!folder.save(QStringLiteral("a.txt"), file));
        QVERIFY(folder.save(QStringLiteral("b.txt"), file));
        // Two failed saves of a.txt give only one message, and it names that file.
        QCOMPARE(prompter.messages.size(), 1);
        QVERIFY(prompter.messages.first().contains(QStringLiteral("a.txt")));
    }

    // The song collection may grow past the other files' limit; its own limit holds for it.
    void aFileMayHaveALimitOfItsOwn()
    {
        QTemporaryDir dir;
        SettingsFolder folder(dir.path(), dir.path());
        const QString name = QStringLiteral("選曲リスト.txt");
        // The file holds 14 bytes, more than the limit of 8 set below.
        test::writeBytes(folder.filePath(name), "0123456789\r\n\r\n");
        LineFile file;
        file.setContent({QStringLiteral("new")});
        folder.setSizeLimit(name, 8);
        // Over its own limit the file counts as foreign: it reads as new, and the save below
        // leaves it as it is.
        QVERIFY(folder.load(name).isNew());
        QVERIFY(!folder.save(name, file));
        // A limit set for one name changes no other: 前回.txt keeps the default
        // RegularFile::kMaxSize.
        QCOMPARE(folder.sizeLimit(QStringLiteral("前回.txt")), RegularFile::kMaxSize);
        // With the limit raised to 100 the same 14-byte file reads normally and can be replaced.
        folder.setSizeLimit(name, 100);
        QCOMPARE(folder.load(name).cell(0), QStringLiteral("0123456789"));
        QVERIFY(folder.save(name, file));
        QCOMPARE(folder.load(name).cell(0), QStringLiteral("new"));
    }
};

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestLineFile)
#include "tst_linefile.moc"
