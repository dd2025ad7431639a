/*
 * Answers the playlists interface from a PlaylistTable that the service builds fresh from the
 * saved list names on each call. Count, orderings, paging and the active list are read from it.
 * Activation first checks that the id is known, then goes through the service, which announces the
 * change.
 */
#include "desktop/MprisPlaylistsAdaptor.h"

#include "desktop/MprisService.h"
#include "desktop/PlaylistTable.h"

#include <limits>

namespace kaede {

MprisPlaylistsAdaptor::MprisPlaylistsAdaptor(MprisService *service)
    : QDBusAbstractAdaptor(service), m_service(service)
{
}

uint MprisPlaylistsAdaptor::playlistCount() const
{
    return static_cast<uint>(m_service->playlistTable().count());
}

QStringList MprisPlaylistsAdaptor::orderings() const
{
    return PlaylistTable::orderings();
}

MprisMaybePlaylist MprisPlaylistsAdaptor::activePlaylist() const
{
    return m_service->activePlaylist();
}

void MprisPlaylistsAdaptor::ActivatePlaylist(const QDBusObjectPath &playlistId)
{
    // An unknown id answers the caller with InvalidArgs and activates nothing.
    if (m_service->playlistTable().find(playlistId) < 0) {
        m_service->sendErrorReply(QDBusError::InvalidArgs,
                                  QStringLiteral("No such playlist: ") + playlistId.path());
        return;
    }
    m_service->activatePlaylist(playlistId);
}

QList<MprisPlaylist> MprisPlaylistsAdaptor::GetPlaylists(uint index, uint maxCount,
                                                         const QString &order, bool reverseOrder)
{
    // Both unsigned arguments are clamped to the largest int before the cast, so a huge value
    // cannot turn negative: a maxCount of 4294967295 becomes 2147483647.
    constexpr uint kLargest = std::numeric_limits<int>::max();
    const QList<PlaylistTable::Entry> entries = m_service->playlistTable().page(
        static_cast<int>(std::min(index, kLargest)), static_cast<int>(std::min(maxCount, kLargest)),
        order, reverseOrder);
    QList<MprisPlaylist> playlists;
    playlists.reserve(entries.size());
    for (const PlaylistTable::Entry &entry : entries)
        playlists.append({entry.id, entry.name, {}});
    return playlists;
}

} // namespace kaede
