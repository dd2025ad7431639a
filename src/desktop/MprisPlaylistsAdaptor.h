/*
 * Declares the playlists interface adaptor, whose Qt properties and slots the bus exports under
 * the interface's names, each read from the service when called.
 */
#pragma once

#include "desktop/MprisPlaylist.h"

#include <QDBusAbstractAdaptor>
#include <QStringList>

namespace kaede {

class MprisService;

// org.mpris.MediaPlayer2.Playlists: the saved song lists of the collection.
class MprisPlaylistsAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2.Playlists")
    Q_PROPERTY(uint PlaylistCount READ playlistCount)
    Q_PROPERTY(QStringList Orderings READ orderings)
    Q_PROPERTY(kaede::MprisMaybePlaylist ActivePlaylist READ activePlaylist)
public:
    // The service is the parent and owns the adaptor.
    explicit MprisPlaylistsAdaptor(MprisService *service);

    // The number of saved lists in the table at the time of asking.
    uint playlistCount() const;
    QStringList orderings() const;
    // Valid only while the list last activated from the desktop is still in the collection.
    MprisMaybePlaylist activePlaylist() const;

public Q_SLOTS:
    void ActivatePlaylist(const QDBusObjectPath &playlistId);
    // The return type is written with its namespace so that it matches the metatype registered for
    // the bus.
    QList<kaede::MprisPlaylist> GetPlaylists(uint index, uint maxCount, const QString &order,
                                             bool reverseOrder);

Q_SIGNALS:
    void PlaylistChanged(const kaede::MprisPlaylist &playlist);

private:
    // Not owned; it is the adaptor's parent and outlives it.
    MprisService *m_service;
};

} // namespace kaede
