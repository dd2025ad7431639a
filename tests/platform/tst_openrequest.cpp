/*
 * Checks OpenRequest's wire format. encode() writes a greeting line, then each path as a length
 * line followed by the path line, then an end line. Reader::feed() rebuilds the path list from the
 * bytes in any split and reports Reading, Complete or Refused. A good request must come through
 * the same whether it is fed byte by byte, in 7-byte pieces or whole. Broken framing refuses the
 * whole request, while a single bad path is only dropped, and the limits on path count, path
 * length and total size must hold.
 */
#include "platform/OpenRequest.h"

#include <QTest>

using namespace kaede;
using State = OpenRequest::Reader::State;

// Registers State with the meta-type system so it can be a QTest data column and be compared by
// QCOMPARE.
Q_DECLARE_METATYPE(State)

namespace {

// The request as it comes off the socket, one byte at a time or all at once.
OpenRequest::Reader readInPieces(const QByteArray &bytes, qsizetype piece)
{
    OpenRequest::Reader reader;
    for (qsizetype at = 0; at < bytes.size(); at += piece)
        reader.feed(bytes.mid(at, piece));
    return reader;
}

} // namespace

class TestOpenRequest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The third row puts an end-like path, a literal backslash-n and a copy of the greeting inside
    // paths; they must come back unchanged, which shows the reader splits by the declared lengths
    // and not by matching text. The last row is exactly kMaxPathBytes bytes long.
    void pathsGoThroughWhole_data()
    {
        QTest::addColumn<QStringList>("paths");
        QTest::newRow("none") << QStringList{};
        QTest::newRow("one song") << QStringList{"/home/u/a.mp3"};
        QTest::newRow("names outside cp932 and line-like text")
            << QStringList{"/m/曲 ü 😀 한국어.mp3", "/m/end", "/m/12\\n/3.wav", "/m/kaede-open 1"};
        QTest::newRow("the longest path")
            << QStringList{"/" + QString(OpenRequest::kMaxPathBytes - 1, 'a')};
    }
    void pathsGoThroughWhole()
    {
        QFETCH(QStringList, paths);
        const QByteArray bytes = OpenRequest::encode(paths);
        // Seven-byte pieces split the length, path and end lines at varying places; the
        // whole-array size feeds the request in one call.
        for (const qsizetype piece : {qsizetype(1), qsizetype(7), bytes.size()}) {
            const OpenRequest::Reader reader = readInPieces(bytes, piece);
            QCOMPARE(reader.state(), State::Complete);
            QCOMPARE(reader.paths(), paths);
        }
    }

    // Whatever else reaches the socket: the whole request is refused, or the bad path alone is
    // left out, and the reader never waits for more than a request may hold.
    void garbageIsRefusedOrLeftOut_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<State>("state");
        QTest::addColumn<QStringList>("paths");
        const QByteArray hello("kaede-open 1\n");
        QTest::newRow("wrong greeting")
            << QByteArray("GET / HTTP/1.0\n\n") << State::Refused << QStringList{};
        // A hundred bytes with no newline must be refused rather than left Reading while the
        // reader waits for the greeting to end.
        QTest::newRow("a greeting that never ends")
            << QByteArray(100, 'k') << State::Refused << QStringList{};
        // All five declared bytes have arrived, but no newline has, so the reader can only keep
        // reading.
        QTest::newRow("unfinished") << hello + "5\n/a.mp" << State::Reading << QStringList{};
        QTest::newRow("length is no number") << hello + "x1\n/a\nend\n"
                                             << State::Refused << QStringList{};
        QTest::newRow("negative length") << hello + "-3\n/ab\nend\n"
                                         << State::Refused << QStringList{};
        QTest::newRow("zero length") << hello + "0\n\nend\n" << State::Refused << QStringList{};
        QTest::newRow("length beyond the limit")
            << hello + QByteArray::number(OpenRequest::kMaxPathBytes + 1) + "\n"
            << State::Refused << QStringList{};
        QTest::newRow("huge length digits") << hello + "99999999999999999999\n"
                                            << State::Refused << QStringList{};
        // The declared length is 3, but the line holds the five bytes of "/abcd".
        QTest::newRow("length does not match the line") << hello + "3\n/abcd\nend\n"
                                                        << State::Refused << QStringList{};
        QTest::newRow("bytes after the end")
            << hello + "end\nmore" << State::Refused << QStringList{};
        // The first path is 4 bytes as declared but not valid UTF-8, so it alone is dropped and
        // the well-formed 6-byte "/ok.mp" is kept.
        QTest::newRow("invalid UTF-8 is left out") << hello + "4\n/\xff\xfe\x80\n6\n/ok.mp\nend\n"
                                                   << State::Complete << QStringList{"/ok.mp"};
        // A relative name, a tab and a DEL byte each drop their own path; only "/c" survives.
        QTest::newRow("relative and control characters are left out")
            << hello + "5\na.mp3\n4\n/a\tb\n4\n/a\x7f"
                       "b\n2\n/c\nend\n"
            << State::Complete << QStringList{"/c"};
    }
    void garbageIsRefusedOrLeftOut()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(State, state);
        QFETCH(QStringList, paths);
        OpenRequest::Reader reader;
        QCOMPARE(reader.feed(bytes), state);
        QCOMPARE(reader.paths(), paths);
        // Once refused or complete, nothing more is read.
        if (state != State::Reading)
            QCOMPARE(reader.feed(OpenRequest::encode({"/late.mp3"})), state);
    }

    void aRequestHasLimits()
    {
        // More paths than a song list holds: the first ones are kept.
        QStringList many;
        // Ten paths over kMaxPaths; the check covers either side, encode or reader, dropping the
        // extras, as long as the first kMaxPaths remain in order.
        for (int i = 0; i < OpenRequest::kMaxPaths + 10; ++i)
            many.append(QString("/m/%1.mp3").arg(i));
        OpenRequest::Reader reader;
        QCOMPARE(reader.feed(OpenRequest::encode(many)), State::Complete);
        QCOMPARE(reader.paths(), many.first(OpenRequest::kMaxPaths));

        // An endless stream of valid paths is cut off at the size limit.
        OpenRequest::Reader endless;
        endless.feed("kaede-open 1\n");
        // Each feed sends a 16000 length line and a 16000-byte path. The loop stops at refusal or
        // after twice kMaxRequestBytes, so a reader that never refuses still ends the loop and
        // then fails the check below.
        const QByteArray path = "16000\n/" + QByteArray(15999, 'a') + "\n";
        qsizetype sent = 0;
        while (endless.state() == State::Reading && sent < 2 * OpenRequest::kMaxRequestBytes) {
            endless.feed(path);
            sent += path.size();
        }
        QCOMPARE(endless.state(), State::Refused);
        QVERIFY(endless.paths().isEmpty());

        // Paths no reader would take are not sent.
        QCOMPARE(OpenRequest::encode({"", "/" + QString(OpenRequest::kMaxPathBytes, 'b')}),
                 QByteArray("kaede-open 1\nend\n"));
    }
};

QTEST_GUILESS_MAIN(TestOpenRequest)
#include "tst_openrequest.moc"
