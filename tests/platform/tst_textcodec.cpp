/*
 * Checks that TextCodec::encode and TextCodec::decode undo each other on empty, ASCII,
 * cp932-coverable and non-cp932 text. It checks that decode turns stray or cut-off bytes into
 * U+FFFD. It also checks that a long text survives the round trip whole, even when one trailing
 * character forces the UTF-8 form.
 */
#include "platform/TextCodec.h"

#include <QTest>

using namespace kaede;

class TestTextCodec : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void encodesAndDecodes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QString() << QByteArray();
        QTest::newRow("ascii") << QStringLiteral("a/b.mp3\r\n") << QByteArray("a/b.mp3\r\n");
        QTest::newRow("japanese and cyrillic")
            << QStringLiteral("曲ЁЖЙ") << QByteArray("\x8b\xc8\x84\x46\x84\x47\x84\x4a");
        // Text that cp932 cannot hold is expected as UTF-8 behind a leading mark, with every
        // character in that form.
        QTest::newRow("outside cp932: UTF-8 with a mark")
            << QStringLiteral("é🎵") << QByteArray("\xef\xbb\xbf\xc3\xa9\xf0\x9f\x8e\xb5");
    }
    void encodesAndDecodes()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        // Each row is checked in both directions, so every expected byte array must decode back to
        // exactly its text.
        QCOMPARE(TextCodec::encode(text), bytes);
        QCOMPARE(TextCodec::decode(bytes), text);
    }

    void badBytesBecomeReplacementCharacters()
    {
        // A byte that starts no character, then a lead byte cut off at the end.
        QCOMPARE(TextCodec::decode(QByteArray("a\xa0"
                                              "b\x8b")),
                 QStringLiteral("a\uFFFDb\uFFFD"));
    }

    void aLargeTextGoesThroughWhole()
    {
        const QString line = QStringLiteral("/音楽/アルバム/曲 %1.mp3\r\n");
        QString text;
        // Twenty thousand numbered lines give a long input in which a loss anywhere shows as a
        // mismatch.
        for (int i = 0; i < 20000; ++i)
            text += line.arg(i);
        QCOMPARE(TextCodec::decode(TextCodec::encode(text)), text);
        // A character whose code reads back as another one, at the very end, still counts.
        const QString changed = text + QStringLiteral("〜");
        // Appending that one character switches the whole output to the marked UTF-8 form, so the
        // codec must judge the text up to its very last character.
        QVERIFY(TextCodec::encode(changed).startsWith("\xef\xbb\xbf"));
        QCOMPARE(TextCodec::decode(TextCodec::encode(changed)), changed);
    }
};

QTEST_GUILESS_MAIN(TestTextCodec)
#include "tst_textcodec.moc"
