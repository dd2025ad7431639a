/*
 * Marshals the two playlist types as the bus structures (oss) and (b(oss)). Each writer and its
 * reader list the fields in the same order, which the signature requires.
 * registerMprisPlaylistTypes makes the single, list and maybe types known to Qt's bus layer.
 */
#include "desktop/MprisPlaylist.h"

#include <QDBusMetaType>

namespace kaede {

QDBusArgument &operator<<(QDBusArgument &out, const MprisPlaylist &playlist)
{
    out.beginStructure();
    out << playlist.id << playlist.name << playlist.icon;
    out.endStructure();
    return out;
}

const QDBusArgument &operator>>(const QDBusArgument &in, MprisPlaylist &playlist)
{
    in.beginStructure();
    in >> playlist.id >> playlist.name >> playlist.icon;
    in.endStructure();
    return in;
}

QDBusArgument &operator<<(QDBusArgument &out, const MprisMaybePlaylist &maybe)
{
    out.beginStructure();
    // The nested playlist goes through the operator above, as its own inner structure.
    out << maybe.valid << maybe.playlist;
    out.endStructure();
    return out;
}

const QDBusArgument &operator>>(const QDBusArgument &in, MprisMaybePlaylist &maybe)
{
    in.beginStructure();
    in >> maybe.valid >> maybe.playlist;
    in.endStructure();
    return in;
}

void registerMprisPlaylistTypes()
{
    qDBusRegisterMetaType<MprisPlaylist>();
    // The list is registered on its own, because GetPlaylists returns a list of playlists.
    qDBusRegisterMetaType<QList<MprisPlaylist>>();
    qDBusRegisterMetaType<MprisMaybePlaylist>();
}

} // namespace kaede
