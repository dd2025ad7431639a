/*
 * Builds the media-player interface's announced properties from a PlayerSnapshot, and finds which
 * of them differ between two such builds. of() gathers the playback status, the play modes through
 * PlayModeMapping, the metadata and the Can* flags into one map. A caller keeps the previous map
 * and passes it with the new one to changed(), which returns only the entries to announce. Track
 * ids come from the snapshot's row, with a fixed no-track path when no song path is set.
 */
#include "desktop/PlayerProperties.h"

#include "desktop/PlayModeMapping.h"

#include <QUrl>

#include <cmath>

namespace kaede {

QString PlayerProperties::playbackStatus(PlayerSnapshot::Status status)
{
    switch (status) {
    case PlayerSnapshot::Status::Playing:
        return playing();
    case PlayerSnapshot::Status::Paused:
        return paused();
    case PlayerSnapshot::Status::Stopped:
        break;
    }
    // Stopped breaks out of the switch, so it and any value outside the three cases give
    // "Stopped".
    return stopped();
}

QDBusObjectPath PlayerProperties::noTrack()
{
    return QDBusObjectPath(QStringLiteral("/org/mpris/MediaPlayer2/TrackList/NoTrack"));
}

QDBusObjectPath PlayerProperties::trackId(const PlayerSnapshot &player)
{
    // An empty path means no song, whatever the row holds.
    if (player.path.isEmpty())
        return noTrack();
    const QString base = QStringLiteral("/org/mpris/MediaPlayer2/kaede/track/");
    // A song played from outside the list (a saved list's preview) has no row.
    if (player.row < 0)
        return QDBusObjectPath(base + QStringLiteral("outside"));
    // For example, row 3 gives ".../kaede/track/3", so the same file at rows 3 and 7 gets two ids.
    return QDBusObjectPath(base + QString::number(player.row));
}

qint64 PlayerProperties::microseconds(double seconds)
{
    // Rounds to the nearest microsecond rather than truncating; for example 1.5 s gives 1500000
    // and 0.0000004 s gives 0.
    return std::llround(seconds * 1e6);
}

QVariantMap PlayerProperties::metadata(const PlayerSnapshot &player)
{
    QVariantMap map;
    // No song gives an empty map, not one holding a no-track id.
    if (player.path.isEmpty())
        return map;
    map.insert(QStringLiteral("mpris:trackid"), QVariant::fromValue(trackId(player)));
    // Fully encoded: a file name may hold blanks, "#" or any script.
    map.insert(QStringLiteral("xesam:url"),
               QString::fromLatin1(QUrl::fromLocalFile(player.path).toEncoded()));
    map.insert(QStringLiteral("xesam:title"), player.title);
    // A length of 0 (unknown) leaves "mpris:length" out rather than announcing zero.
    if (player.lengthSeconds > 0)
        map.insert(QStringLiteral("mpris:length"), microseconds(player.lengthSeconds));
    return map;
}

QVariantMap PlayerProperties::of(const PlayerSnapshot &player)
{
    const bool hasSongs = player.songCount > 0;
    // Seeking needs both a current song (playing or paused) and a known length.
    const bool inSong = player.status != PlayerSnapshot::Status::Stopped;
    return {
        {QStringLiteral("PlaybackStatus"), playbackStatus(player.status)},
        {QStringLiteral("LoopStatus"), PlayModeMapping::loopStatus(player.modes)},
        {QStringLiteral("Shuffle"), PlayModeMapping::shuffle(player.modes)},
        {QStringLiteral("Metadata"), metadata(player)},
        {QStringLiteral("CanGoNext"), hasSongs},
        // With one song there is no other to go back to.
        {QStringLiteral("CanGoPrevious"), player.songCount > 1},
        {QStringLiteral("CanPlay"), hasSongs},
        {QStringLiteral("CanPause"), hasSongs},
        {QStringLiteral("CanSeek"), inSong && player.lengthSeconds > 0},
    };
}

QVariantMap PlayerProperties::changed(const QVariantMap &before, const QVariantMap &after)
{
    QVariantMap changes;
    // Only keys of `after` are visited, so a key found only in `before` is never reported; a key
    // missing from `before` counts as changed.
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        const auto old = before.constFind(it.key());
        // Values are compared as QVariants, so a key whose value keeps its type and content is
        // left out.
        if (old == before.cend() || old.value() != it.value())
            changes.insert(it.key(), it.value());
    }
    return changes;
}

} // namespace kaede
