#pragma once

#include <QDBusArgument>
#include <QDBusObjectPath>
#include <QList>
#include <QMetaType>
#include <QString>

namespace kaede {

// A playlist as the media-player interface sends it: (oss) = id, name, icon.
struct MprisPlaylist {
    // "/" rather than empty: an empty path cannot be sent.
    QDBusObjectPath id{QStringLiteral("/")};
    QString name;
    QString icon;
};

// (b(oss)): whether the playlist is known, and the playlist.
struct MprisMaybePlaylist {
    bool valid = false;
    MprisPlaylist playlist;
};

QDBusArgument &operator<<(QDBusArgument &out, const MprisPlaylist &playlist);
const QDBusArgument &operator>>(const QDBusArgument &in, MprisPlaylist &playlist);
QDBusArgument &operator<<(QDBusArgument &out, const MprisMaybePlaylist &maybe);
const QDBusArgument &operator>>(const QDBusArgument &in, MprisMaybePlaylist &maybe);

// Makes the types known to the bus once, before any of them is sent or received.
void registerMprisPlaylistTypes();

} // namespace kaede

Q_DECLARE_METATYPE(kaede::MprisPlaylist)
Q_DECLARE_METATYPE(kaede::MprisMaybePlaylist)
