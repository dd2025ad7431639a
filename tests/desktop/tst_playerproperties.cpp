/*
 * Tests PlayerProperties, which turns a PlayerSnapshot into MPRIS-style maps. metadata() builds
 * the track entry, of() builds the full property map, including which commands are offered, and
 * changed() compares two such maps to give only the entries that differ. Each case builds
 * snapshots with the local song() helper and compares the maps against expected keys and values.
 */
#include "desktop/PlayerProperties.h"

#include <QTest>

using namespace kaede;
using Status = PlayerSnapshot::Status;

// Needed so that PlayerSnapshot can be a test data column.
Q_DECLARE_METATYPE(kaede::PlayerSnapshot)

namespace {

// Every snapshot has three songs and repeat all on, and its title is derived from the path so each
// path gives a distinct title.
PlayerSnapshot song(int row, const QString &path, double length, Status status = Status::Playing)
{
    PlayerSnapshot player;
    player.status = status;
    player.songCount = 3;
    player.row = row;
    player.path = path;
    player.title = QStringLiteral("title of ") + path;
    player.lengthSeconds = length;
    player.modes.repeatAll = true;
    return player;
}

} // namespace

class TestPlayerProperties : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void metadata_data();
    void metadata();
    void commandsOffered_data();
    void commandsOffered();
    void onlyChangedValuesAreAnnounced();
};

void TestPlayerProperties::metadata_data()
{
    QTest::addColumn<PlayerSnapshot>("player");
    QTest::addColumn<QString>("trackId");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QVariant>("length");

    // The length goes from seconds to microseconds as an integer: 215.3 s becomes 215300000.
    QTest::newRow("row 0") << song(0, "/music/a.mp3", 215.3)
                           << "/org/mpris/MediaPlayer2/kaede/track/0"
                           << "file:///music/a.mp3" << QVariant(qint64(215300000));
    // The address is encoded; the title is the name as the list shows it.
    QTest::newRow("japanese, blanks, #")
        << song(2, "/音楽/桜 #1.mp3", 0.5) << "/org/mpris/MediaPlayer2/kaede/track/2"
        << "file:///%E9%9F%B3%E6%A5%BD/%E6%A1%9C%20%231.mp3" << QVariant(qint64(500000));
    // A row of -1 is not in the list, so the id ends in "outside" instead of a number.
    QTest::newRow("preview outside the list")
        << song(-1, "/elsewhere/b.wav", 10) << "/org/mpris/MediaPlayer2/kaede/track/outside"
        << "file:///elsewhere/b.wav" << QVariant(qint64(10000000));
    // A length of 0 counts as unknown: the map has no mpris:length entry, so the expected value is
    // an invalid QVariant.
    QTest::newRow("length unknown")
        << song(1, "/music/c.ogg", 0) << "/org/mpris/MediaPlayer2/kaede/track/1"
        << "file:///music/c.ogg" << QVariant();
}

void TestPlayerProperties::metadata()
{
    QFETCH(PlayerSnapshot, player);
    QFETCH(QString, trackId);
    QFETCH(QString, url);
    QFETCH(QVariant, length);
    const QVariantMap map = PlayerProperties::metadata(player);
    QCOMPARE(map.value("mpris:trackid").value<QDBusObjectPath>().path(), trackId);
    QCOMPARE(map.value("xesam:url").toString(), url);
    QCOMPARE(map.value("xesam:title").toString(), player.title);
    QCOMPARE(map.value("mpris:length"), length);
    // The length must be stored as qint64, not just hold an equal number.
    if (length.isValid())
        QCOMPARE(map.value("mpris:length").metaType(), QMetaType::fromType<qint64>());
    QCOMPARE(PlayerProperties::trackId(player).path(), trackId);

    // With no path there is no track: the metadata is empty and the id is noTrack().
    player.path.clear();
    QVERIFY(PlayerProperties::metadata(player).isEmpty());
    QCOMPARE(PlayerProperties::trackId(player), PlayerProperties::noTrack());
}

void TestPlayerProperties::commandsOffered_data()
{
    QTest::addColumn<int>("songCount");
    QTest::addColumn<Status>("status");
    QTest::addColumn<double>("length");
    // CanGoNext, CanGoPrevious, CanPlay, CanPause, CanSeek
    QTest::addColumn<QList<bool>>("offered");
    // From these rows: next needs at least one song, and previous needs two. Play and pause need
    // at least one song. Seek also needs playing or paused status and a known, nonzero length.
    QTest::newRow("empty list") << 0 << Status::Stopped << 0.0
                                << QList<bool>{false, false, false, false, false};
    QTest::newRow("one song, stopped")
        << 1 << Status::Stopped << 3.0 << QList<bool>{true, false, true, true, false};
    QTest::newRow("one song, playing")
        << 1 << Status::Playing << 3.0 << QList<bool>{true, false, true, true, true};
    QTest::newRow("two songs, paused")
        << 2 << Status::Paused << 3.0 << QList<bool>{true, true, true, true, true};
    QTest::newRow("length unknown")
        << 2 << Status::Playing << 0.0 << QList<bool>{true, true, true, true, false};
}

void TestPlayerProperties::commandsOffered()
{
    QFETCH(int, songCount);
    QFETCH(Status, status);
    QFETCH(double, length);
    QFETCH(QList<bool>, offered);
    PlayerSnapshot player = song(0, "/music/a.mp3", length, status);
    player.songCount = songCount;
    const QVariantMap map = PlayerProperties::of(player);
    QList<bool> shown;
    // Names are read in the column's order, and a missing key reads as false.
    for (const char *name : {"CanGoNext", "CanGoPrevious", "CanPlay", "CanPause", "CanSeek"})
        shown.append(map.value(QString::fromLatin1(name)).toBool());
    QCOMPARE(shown, offered);
}

void TestPlayerProperties::onlyChangedValuesAreAnnounced()
{
    const PlayerSnapshot before = song(0, "/music/a.mp3", 100, Status::Playing);
    // Identical snapshots announce nothing.
    QVERIFY(PlayerProperties::changed(PlayerProperties::of(before), PlayerProperties::of(before))
                .isEmpty());

    PlayerSnapshot paused = before;
    paused.status = Status::Paused;
    QCOMPARE(PlayerProperties::changed(PlayerProperties::of(before), PlayerProperties::of(paused)),
             (QVariantMap{{"PlaybackStatus", "Paused"}}));

    // The next row holding the same file is another track.
    PlayerSnapshot sameFileNextRow = before;
    // Only the row differs, and the track id carries the row, so Metadata alone changes.
    sameFileNextRow.row = 1;
    QCOMPARE(PlayerProperties::changed(PlayerProperties::of(before),
                                       PlayerProperties::of(sameFileNextRow))
                 .keys(),
             QStringList{"Metadata"});

    PlayerSnapshot repeatOne = before;
    // Only the second flag is set here. Moving from repeat all to repeat one changes LoopStatus
    // from "Playlist" to "Track" and leaves Shuffle alone.
    repeatOne.modes = {false, true, false, false};
    QCOMPARE(
        PlayerProperties::changed(PlayerProperties::of(before), PlayerProperties::of(repeatOne)),
        (QVariantMap{{"LoopStatus", "Track"}}));

    PlayerSnapshot random = before;
    // Random play also shows LoopStatus "Playlist", the same as repeat all, so only Shuffle
    // changes.
    random.modes = {false, false, false, true};
    QCOMPARE(PlayerProperties::changed(PlayerProperties::of(before), PlayerProperties::of(random)),
             (QVariantMap{{"Shuffle", true}}));

    // Everything is new against nothing announced.
    QCOMPARE(PlayerProperties::changed({}, PlayerProperties::of(before)),
             PlayerProperties::of(before));
}

QTEST_GUILESS_MAIN(TestPlayerProperties)
#include "tst_playerproperties.moc"
