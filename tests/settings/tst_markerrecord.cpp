// Fields between marker strings: what the collection files and the folder rules are made of.
#include "settings/MarkerRecord.h"

#include <QTest>

using namespace kaede;

namespace {

const QString kOpen = QStringLiteral("ЁЖЙ003ЫЭЮ");
const QString kClose = QStringLiteral("ЁЖЙ004ЫЭЮ");

// Every value between the two markers, scanning from the start, as the song part is read.
QStringList values(const QString &line)
{
    QStringList found;
    MarkerRecord::Scanner scanner(line);
    while (scanner.seek(kOpen)) {
        const std::optional<QStringView> value = scanner.takeUntil(kClose);
        if (!value)
            break;
        found.append(value->toString());
    }
    return found;
}

} // namespace

class TestMarkerRecord : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readsFields_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("value");
        QTest::newRow("plain") << "x" + kOpen + "a/b.mp3" + kClose + "y" << true << "a/b.mp3";
        QTest::newRow("empty value") << kOpen + kClose << true << "";
        QTest::newRow("first of two") << kOpen + "1" + kClose + kOpen + "2" + kClose << true << "1";
        QTest::newRow("close before open is skipped")
            << kClose + kOpen + "v" + kClose << true << "v";
        QTest::newRow("no close") << kOpen + "v" << false << "";
        QTest::newRow("no open") << "v" + kClose << false << "";
        QTest::newRow("markup and quotes stay")
            << kOpen + "<b>\"&</b>" + kClose << true << "<b>\"&</b>";
    }
    void readsFields()
    {
        QFETCH(QString, line);
        QFETCH(bool, found);
        QFETCH(QString, value);
        const std::optional<QStringView> field = MarkerRecord::field(line, kOpen, kClose);
        QCOMPARE(field.has_value(), found);
        if (found)
            QCOMPARE(field->toString(), value);
    }

    void scansRepeatedFieldsAndRoundTrips()
    {
        QString line;
        const QStringList songs{"/m/a.mp3", "", "/m/c 〜¥.wav"};
        for (const QString &song : songs)
            MarkerRecord::appendField(line, kOpen, song, kClose);
        QCOMPARE(values(line), songs);
        QCOMPARE(values(line + kOpen + "unclosed"), songs);
    }

    // A value stripped of line breaks and markers can never split its line or its fields, even
    // when removing one marker joins the halves of another.
    void valuesLoseLineBreaksAndMarkers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("clean");
        QTest::newRow("plain") << "名前 <b>&amp;"
                               << "名前 <b>&amp;";
        QTest::newRow("line breaks") << "a\r\nb\nc\r"
                                     << "abc";
        QTest::newRow("markers") << "x" + kOpen + "y" + kClose + "z"
                                 << "xyz";
        QTest::newRow("a marker inside a marker")
            << "a" + kOpen.left(3) + kClose + kOpen.mid(3) + "b"
            << "ab";
    }

    void valuesLoseLineBreaksAndMarkers()
    {
        QFETCH(QString, text);
        QFETCH(QString, clean);
        QCOMPARE(MarkerRecord::valueWithout(text, {kOpen, kClose}), clean);
    }
};

QTEST_GUILESS_MAIN(TestMarkerRecord)
#include "tst_markerrecord.moc"
