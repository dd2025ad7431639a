#pragma once

#include "desktop/PlayerSnapshot.h"

#include <QDBusObjectPath>
#include <QVariantMap>

namespace kaede {

// The properties of the media-player interface that follow the player, built from a snapshot,
// and which of them changed between two snapshots. Position is not among them: it is read when
// asked for, never announced.
class PlayerProperties {
public:
    static QString playing() { return QStringLiteral("Playing"); }
    static QString paused() { return QStringLiteral("Paused"); }
    static QString stopped() { return QStringLiteral("Stopped"); }

    static QString playbackStatus(PlayerSnapshot::Status status);
    // "mpris:trackid", "xesam:url", "xesam:title" and "mpris:length" (µs) of the song; empty
    // when there is none.
    static QVariantMap metadata(const PlayerSnapshot &player);
    // The song's id: its row in the song list, so that the same file twice is two tracks.
    static QDBusObjectPath trackId(const PlayerSnapshot &player);
    static QDBusObjectPath noTrack();
    static qint64 microseconds(double seconds);

    // Every announced property by name.
    static QVariantMap of(const PlayerSnapshot &player);
    // The properties of `after` whose values differ from `before`.
    static QVariantMap changed(const QVariantMap &before, const QVariantMap &after);
};

} // namespace kaede
