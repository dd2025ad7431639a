/*
 * Tests two settings records kept as LineFile content: LastRunFile, thirty lines of options from
 * the last run, and WindowGeometryFile, four lines of window position and size. apply() takes
 * values line by line, returns how many it took and stops at the first value it cannot read,
 * leaving the values after it at their defaults; toFile() writes the current values back as lines.
 * The tests feed hand-made lines through LineFile::fromBytes so parsing and writing are checked
 * together.
 */
#include "settings/LastRunFile.h"
#include "settings/WindowGeometryFile.h"
#include "support/TestFiles.h"

#include <QTest>

using namespace kaede;

namespace {

// kPage appears twice in the defaults, at indices 10 and 17, and kProgram is the folder the readme
// link points into.
const QString kPage = "/k/設定/ブラウザ登録リスト.htm";
const QString kProgram = "/k";

// The exact thirty lines a LastRunFile built with these constructor arguments writes before
// anything is applied.
QStringList defaultLines()
{
    return {"1",
            "0",
            "0",
            "1",
            "0",
            "1",
            "1",
            "1",
            "0",
            "0",
            kPage,
            "11",
            "0",
            "True",
            "0",
            "0",
            "0",
            kPage,
            "296",
            "1",
            "1",
            "<HTML><BODY aLink=white bgColor=#000066 link=white text=white vLink=white>",
            "ブラウザ登録リスト<title>ブラウザ登録リスト</title>",
            "<center><TABLE BORDER=0 width=90%><font size = 3>",
            "<font size = 3>",
            "</center></TABLE>",
            "<br><A href='/k/readme.htm'>readme.htm</a>",
            "<br>",
            "</font></BODY></HTML>",
            "False"};
}

} // namespace

class TestSettingsFiles : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Both the content and the saved bytes of a fresh LastRunFile must match the default lines.
    void defaultsAreTheThirtyLines()
    {
        LastRunFile file(kPage, kProgram, 148);
        QCOMPARE(file.toFile().content(), defaultLines());
        QCOMPARE(file.toFile().toBytes(), test::settingsBytes(defaultLines()));
    }

    void applyRoundTripsEveryValue()
    {
        // Values are changed at chosen indices; apply must take all 30 lines and writing back must
        // give exactly the changed lines.
        QStringList lines = defaultLines();
        lines[0] = "0";
        lines[1] = "1";
        lines[4] = "1";
        lines[10] = "http://127.0.0.1/home";
        lines[11] = "14";
        lines[14] = "2";
        lines[15] = "1.5";
        lines[18] = "444";
        lines[21] = "<HTML>";
        lines[29] = "True";
        LastRunFile file(kPage, kProgram, 148);
        QCOMPARE(file.apply(LineFile::fromBytes(test::settingsBytes(lines))), 30);
        QCOMPARE(file.values().currentIndex, 2);
        QCOMPARE(file.values().position, 1.5);
        QVERIFY(file.values().swapped);
        QCOMPARE(file.toFile().content(), lines);
    }

    void applyStopsAtTheFirstBadValue_data()
    {
        QTest::addColumn<int>("badLine");
        QTest::addColumn<QString>("badValue");
        // Each row breaks one line with a value its parser rejects; apply must return that line's
        // index, the count of lines it took.
        QTest::newRow("check box") << 3 << "x";
        QTest::newRow("font size") << 11 << "大きい";
        QTest::newRow("resume flag") << 13 << "Maybe";
        QTest::newRow("current index") << 14 << "two";
        QTest::newRow("check box out of range") << 16 << "7";
        QTest::newRow("swap flag") << 29 << "";
    }
    void applyStopsAtTheFirstBadValue()
    {
        QFETCH(int, badLine);
        QFETCH(QString, badValue);
        QStringList lines = defaultLines();
        for (int i = 0; i < lines.size(); ++i) {
            if (lines[i] == "0")
                lines[i] = "1"; // every later value differs from its default
        }
        // The bad line replaces one value; everything before it stays valid and everything after
        // it is never read.
        lines[badLine] = badValue;
        LastRunFile file(kPage, kProgram, 148);
        QCOMPARE(file.apply(LineFile::fromBytes(test::settingsBytes(lines))), badLine);
        // Values before the bad line are taken, the rest keep the defaults.
        QVERIFY(file.values().startInAllPanes);
        QCOMPARE(file.values().startInTray, badLine > 16);
        QCOMPARE(file.values().swapped, false);
    }

    void unsetHomeAddressStaysUnset()
    {
        QStringList lines = defaultLines();
        lines[10] = "未設定";
        LastRunFile file(kPage, kProgram, 148);
        file.apply(LineFile::fromBytes(test::settingsBytes(lines)));
        QCOMPARE(file.values().homeAddress, QString());
        QCOMPARE(file.toFile().cell(10), "未設定");
    }

    void resumeOffWritesZeroIndexAndPosition()
    {
        LastRunFile file(kPage, kProgram, 148);
        file.values().resumeFlag = false;
        file.values().currentIndex = 5;
        file.values().position = 12.25;
        const LineFile out = file.toFile();
        QCOMPARE(out.cell(13), "False");
        QCOMPARE(out.cell(14), "0");
        QCOMPARE(out.cell(15), "0");
    }

    // A home address outside cp932 goes out in the UTF-8 form and comes back exactly, with all 30
    // lines taken.
    void pathsOutsideCp932AreKeptExactly()
    {
        LastRunFile file(kPage, kProgram, 148);
        file.values().homeAddress = "/home/zoë/Musik/🎵.htm";
        const QByteArray bytes = file.toFile().toBytes();
        LastRunFile again(kPage, kProgram, 148);
        QCOMPARE(again.apply(LineFile::fromBytes(bytes)), 30);
        QCOMPARE(again.values().homeAddress, file.values().homeAddress);
    }

    void geometryAppliesUntilABadLine_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("applied");
        QTest::addColumn<QList<int>>("expected"); // top, left, height, width
        QTest::newRow("all") << QStringList{"10", "20", "3000", "4000"} << 4
                             << QList<int>{10, 20, 3000, 4000};
        // "10.6" rounds to 11 and the spaces around " 20 " are ignored.
        QTest::newRow("rounded") << QStringList{"10.6", " 20 ", "3000", "4000"} << 4
                                 << QList<int>{11, 20, 3000, 4000};
        // The height line cannot be read, so only top and left are taken; height and width keep
        // their starting 5060 and 6395.
        QTest::newRow("bad height")
            << QStringList{"10", "20", "tall", "4000"} << 2 << QList<int>{10, 20, 5060, 6395};
    }
    void geometryAppliesUntilABadLine()
    {
        QFETCH(QStringList, lines);
        QFETCH(int, applied);
        QFETCH(QList<int>, expected);
        // The starting values show which fields apply leaves untouched after a bad line.
        WindowGeometryFile::Geometry geometry{0, 0, 5060, 6395};
        QCOMPARE(
            WindowGeometryFile::apply(LineFile::fromBytes(test::settingsBytes(lines)), &geometry),
            applied);
        QCOMPARE((QList<int>{geometry.top, geometry.left, geometry.height, geometry.width}),
                 expected);
    }

    void geometryDefaultsAreWrittenAsFourLines()
    {
        // A default Geometry is written as four numbers, one per line, then the closing empty
        // line.
        QCOMPARE(WindowGeometryFile::toFile({}).toBytes(),
                 QByteArray("465\r\n705\r\n8565\r\n12750\r\n\r\n"));
    }
};

QTEST_GUILESS_MAIN(TestSettingsFiles)
#include "tst_settingsfiles.moc"
