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

using namespace kaede;

class TestLineFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void saveStopsAtFirstEmptyCell()
    {
        LineFile file;
        for (int i = 0; i < 5; ++i)
            file.setCell(i, QString::number(i));
        file.setCell(6, QStringLiteral("never written"));
        QCOMPARE(file.toBytes(), QByteArray("0\r\n1\r\n2\r\n3\r\n4\r\n\r\n"));
    }

    void loadParsesLines_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("content");
        QTest::addColumn<bool>("isNew");
        QTest::newRow("empty file") << QByteArray() << QStringList() << true;
        QTest::newRow("saved form")
            << QByteArray("a\r\nb\r\n\r\n") << QStringList{"a", "b"} << false;
        QTest::newRow("no final line end")
            << QByteArray("a\r\nb") << QStringList{"a", "b"} << false;
        QTest::newRow("lone LF lines") << QByteArray("a\nb\n") << QStringList{"a", "b"} << false;
        QTest::newRow("empty first line is new")
            << QByteArray("\r\nx\r\n") << QStringList() << true;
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
        QVERIFY(file.toBytes().endsWith("3001\r\n\r\n"));
    }

    void charactersOutsideCp932SurviveARoundTrip()
    {
        LineFile file;
        file.setContent({QStringLiteral("/music/Café/曲.mp3"), QStringLiteral("🎵")});
        const QByteArray bytes = file.toBytes();
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        QCOMPARE(LineFile::fromBytes(bytes).content(), file.content());
    }

    void invalidCp932BytesDoNotStopReading()
    {
        const LineFile file = LineFile::fromBytes(QByteArray("ok\r\n\x81\r\nafter\r\n\xff\x82"));
        QCOMPARE(file.cell(0), QStringLiteral("ok"));
        QCOMPARE(file.cell(2), QStringLiteral("after"));
        QVERIFY(file.cell(1).contains(QChar(0xFFFD)));
    }

    void quotedLinesRoundTrip()
    {
        const QStringList values{QStringLiteral("A"), QStringLiteral("say \"hi\""),
                                 QStringLiteral("日本")};
        const QByteArray bytes = QuotedLineFile::toBytes(values);
        QVERIFY(bytes.startsWith("\"A\"\r\n"));
        QCOMPARE(QuotedLineFile::fromBytes(bytes), values);
        QCOMPARE(QuotedLineFile::fromBytes(QByteArray()), QStringList());
    }

    void loadCreatesFolderAndFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("設定"));
        SettingsFolder folder(path, dir.path());
        QVERIFY(folder.load(QStringLiteral("リスト.txt")).isNew());
        QVERIFY(QFile::exists(folder.filePath(QStringLiteral("リスト.txt"))));
    }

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
        test::writeBytes(path, "x");
        SettingsFolder folder(path, dir.path(), &prompter);
        LineFile file;
        file.setContent({QStringLiteral("1")});
        QVERIFY(folder.load(QStringLiteral("a.txt")).isNew());
        QVERIFY(!folder.save(QStringLiteral("a.txt"), file));
        QVERIFY(!folder.save(QStringLiteral("b.txt"), file));
        QCOMPARE(prompter.messages, QStringList{settingsTexts::settingsFolderNotWritable(path)});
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
        QCOMPARE(prompter.messages.size(), 1);
        QVERIFY(prompter.messages.first().contains(QStringLiteral("a.txt")));
    }
};

QTEST_GUILESS_MAIN(TestLineFile)
#include "tst_linefile.moc"
