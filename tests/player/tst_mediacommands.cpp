/*
 * Tests MediaCommands by recording the command texts it sends and feeding it device replies.
 * ReplyDevice logs every command and answers each one with a single settable reply, while
 * FakeMediaDevice stands in for a device that cannot open a file. The tests cover the command
 * sequence of each operation, number parsing with readNumber, the millisecond-to-second
 * conversion, mode normalisation, and a round trip through MediaCommandText build and parse.
 */
#include "player/FakeMediaDevice.h"
#include "player/MediaCommandText.h"
#include "player/MediaCommands.h"
#include "player/PlayerTexts.h"

#include <QTest>

using namespace kaede;
namespace texts = kaede::playerTexts;

namespace {

// A device that answers every query with one fixed reply.
class ReplyDevice final : public MediaDevice {
public:
    // Ignores the command's content: the same reply answers opens, plays and queries alike.
    QString send(const QString &command) override
    {
        commands.append(command);
        return reply;
    }
    QString reply;
    QStringList commands;
};

// Builds the expected command text. The suffix is appended with no separator, so any blank before
// it must be part of the suffix itself.
QString quoted(const QString &keyword, const QString &path, const QString &suffix = {})
{
    return keyword + " \"" + path + "\"" + suffix;
}

} // namespace

class TestMediaCommands : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void operationsSendTheirCommandTexts_data()
    {
        const QString path = "/music/曲 1.mp3";
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("close") << "close" << QStringList{quoted(texts::closeKeyword(), path)};
        QTest::newRow("open and play")
            << "openAndPlay"
            << QStringList{quoted(texts::openKeyword(), path), quoted(texts::playKeyword(), path)};
        QTest::newRow("pause") << "pause" << QStringList{quoted(texts::pauseKeyword(), path)};
        QTest::newRow("resume") << "resume" << QStringList{quoted(texts::resumeKeyword(), path)};
        // A length query opens the file, asks for its length and closes it again.
        QTest::newRow("length") << "length"
                                << QStringList{
                                       quoted(texts::openKeyword(), path),
                                       quoted(texts::statusKeyword(), path, texts::lengthSuffix()),
                                       quoted(texts::closeKeyword(), path)};
        QTest::newRow("position") << "position"
                                  << QStringList{quoted(texts::statusKeyword(), path,
                                                        texts::positionSuffix())};
        QTest::newRow("mode") << "mode"
                              << QStringList{
                                     quoted(texts::statusKeyword(), path, texts::modeSuffix())};
        // 100.2504 seconds is 100250.4 ms; the fraction is dropped, so the seek target is 100250,
        // followed by a play.
        QTest::newRow("seek and play")
            << "seek"
            << QStringList{quoted(texts::seekKeyword(), path, texts::seekToSuffix() + "100250"),
                           quoted(texts::playKeyword(), path)};
    }
    void operationsSendTheirCommandTexts()
    {
        QFETCH(QString, operation);
        QFETCH(QStringList, expected);
        const QString path = "/music/曲 1.mp3";
        ReplyDevice device;
        MediaCommands media(device);
        // The operation comes in as a string because each data row selects one MediaCommands call
        // by name.
        if (operation == "close")
            media.close(path);
        else if (operation == "openAndPlay")
            media.openAndPlay(path);
        else if (operation == "pause")
            media.pause(path);
        else if (operation == "resume")
            media.resume(path);
        else if (operation == "length")
            media.length(path);
        else if (operation == "position")
            media.position(path);
        else if (operation == "mode")
            media.mode(path);
        else if (operation == "seek")
            media.seekAndPlay(path, 100.2504);
        QCOMPARE(device.commands, expected);
    }

    // Only the leading number-like part of a reply counts, for example "123abc" gives 123 and
    // "1.2.3" gives 1.2. Text with no number at all gives 0.
    void repliesAreReadLikeDecimalLiterals_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<double>("value");
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("whole") << "215000" << 215000.0;
        QTest::newRow("fraction") << "1500.5" << 1500.5;
        QTest::newRow("leading blanks") << "  42" << 42.0;
        QTest::newRow("stops at text") << "123abc" << 123.0;
        QTest::newRow("stops at second dot") << "1.2.3" << 1.2;
        QTest::newRow("exponent") << "1e3" << 1000.0;
        // An "e" with no digits after it is not taken as an exponent, so "7e" reads as 7.
        QTest::newRow("bare exponent letter") << "7e" << 7.0;
        QTest::newRow("sign") << "-5" << -5.0;
        QTest::newRow("no number") << texts::modeStopped() << 0.0;
        QTest::newRow("lone dot") << "." << 0.0;
        QTest::newRow("leading dot") << ".5" << 0.5;
    }
    void repliesAreReadLikeDecimalLiterals()
    {
        QFETCH(QString, reply);
        QFETCH(double, value);
        QCOMPARE(MediaCommands::readNumber(reply), value);
    }

    void queriesGiveSeconds()
    {
        ReplyDevice device;
        MediaCommands media(device);
        device.reply = "215250";
        // Replies are in milliseconds and are divided by 1000: 215250 gives 215.25 and 1500 gives
        // 1.5.
        QCOMPARE(media.length("/x.mp3"), 215.25);
        device.reply = "1500";
        QCOMPARE(media.position("/x.mp3"), 1.5);
        device.reply = "";
        QCOMPARE(media.length("/x.mp3"), 0.0);
    }

    void modeIsCutAtNulAndUpperCased()
    {
        ReplyDevice device;
        MediaCommands media(device);
        // Everything from the NUL on is ignored, so the stopped mode text alone is read and maps
        // to texts::endedMode().
        device.reply = texts::modeStopped() + QChar(0) + "garbage";
        QCOMPARE(media.mode("/x.mp3"), texts::endedMode());
        device.reply = texts::modePlaying();
        QCOMPARE(media.mode("/x.mp3"), texts::playingMode());
        device.reply = "";
        // An empty reply maps to an empty mode, not to any named mode.
        QCOMPARE(media.mode("/x.mp3"), QString());
    }

    // The fake device ignores the open for a missing path and gives empty replies to later
    // commands on it. The test expects those to read as 0 seconds and an empty mode, and expects
    // openAndPlay not to fail.
    void aFileThatCannotBeOpenedGivesZerosAndEmptyMode()
    {
        test::FakeMediaDevice device;
        device.missing.insert("/gone.mp3");
        MediaCommands media(device);
        QCOMPARE(media.length("/gone.mp3"), 0.0);
        media.openAndPlay("/gone.mp3");
        QCOMPARE(media.position("/gone.mp3"), 0.0);
        QCOMPARE(media.mode("/gone.mp3"), QString());
    }

    void commandTextsParseBack_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("plain") << "/m/a.mp3" << texts::seekToSuffix() + "100";
        QTest::newRow("blank in name") << "/m/a b.mp3" << texts::lengthSuffix();
        // The path contains double quotes, so parse must recover it from between the outer quotes.
        QTest::newRow("quote in name") << "/m/say \"hi\".mp3" << texts::seekToSuffix() + "5";
        QTest::newRow("no suffix") << "/m/x.wav"
                                   << "";
    }
    void commandTextsParseBack()
    {
        QFETCH(QString, path);
        QFETCH(QString, suffix);
        const MediaCommandText parsed =
            MediaCommandText::parse(MediaCommandText::build(texts::seekKeyword(), path, suffix));
        QVERIFY(parsed.valid);
        QCOMPARE(parsed.keyword, texts::seekKeyword());
        QCOMPARE(parsed.path, path);
        // Parse returns the suffix without its surrounding blanks, so the comparison uses the
        // trimmed suffix.
        QCOMPARE(parsed.suffix, suffix.trimmed());
    }
};

QTEST_GUILESS_MAIN(TestMediaCommands)
#include "tst_mediacommands.moc"
