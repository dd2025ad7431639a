#pragma once

#include "desktop/MprisPlaylist.h"
#include "desktop/PlaylistTable.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>
#include <QVariantMap>

namespace kaede {

class MediaPlayerControl;
class MprisPlayerAdaptor;
class SavedListSource;

// The program as a media player of the desktop (MPRIS 2): the object /org/mpris/MediaPlayer2
// with the root, player and playlists interfaces, under the name org.mpris.MediaPlayer2.kaede.
// Media keys, lock-screen controls and playerctl reach the player through it.
//
// It costs nothing while nobody asks: no timer, no polling. The composition tells it when the
// player or the saved lists changed; it then announces, once per turn of the event loop, the
// properties whose values differ from those last announced. Position is read when asked for.
class MprisService : public QObject, public QDBusContext {
    Q_OBJECT
public:
    static QString serviceName() { return QStringLiteral("org.mpris.MediaPlayer2.kaede"); }
    static QString objectPath() { return QStringLiteral("/org/mpris/MediaPlayer2"); }
    static QString rootInterface() { return QStringLiteral("org.mpris.MediaPlayer2"); }
    static QString playerInterface() { return QStringLiteral("org.mpris.MediaPlayer2.Player"); }
    static QString playlistsInterface()
    {
        return QStringLiteral("org.mpris.MediaPlayer2.Playlists");
    }

    MprisService(MediaPlayerControl &player, SavedListSource &lists, QObject *parent = nullptr);
    ~MprisService() override;

    // Registers the object and takes the name; when another copy of the program (over another
    // settings folder) holds it, a name of this process's own. False without a bus.
    bool publish(QDBusConnection bus);
    QString publishedName() const { return m_name; }

    MediaPlayerControl &player() { return m_player; }
    SavedListSource &savedLists() { return m_lists; }
    PlaylistTable playlistTable() const;
    // The saved list last made current from the desktop, while the collection still has it.
    MprisMaybePlaylist activePlaylist() const;
    void activatePlaylist(const QDBusObjectPath &id);

public Q_SLOTS:
    void playerChanged();
    void savedListsChanged();
    // The song jumped to `seconds` (a seek from anywhere).
    void seeked(double seconds);

private:
    void announce();
    void announceChanges(const QString &interface, const QVariantMap &changes);

    MediaPlayerControl &m_player;
    SavedListSource &m_lists;
    MprisPlayerAdaptor *m_playerAdaptor = nullptr;
    QDBusConnection m_bus;
    QString m_name;
    bool m_announcing = false;
    QVariantMap m_announcedPlayer;
    int m_announcedListCount = 0;
    QString m_announcedActive;
    QDBusObjectPath m_activePlaylist;
};

} // namespace kaede
