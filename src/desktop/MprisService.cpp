/*
 * Puts the player and the saved lists on the bus and announces changes to their properties. The
 * constructor attaches three adaptors as children, which publish exports along with the object.
 * publish records a baseline. playerChanged queues one announce per event-loop turn, which
 * compares a fresh snapshot with what was last announced. savedListsChanged compares the count and
 * the active id directly. No signal is sent until publish has stored a connected bus.
 */
#include "desktop/MprisService.h"

#include "desktop/MediaPlayerControl.h"
#include "desktop/MprisPlayerAdaptor.h"
#include "desktop/MprisPlaylist.h"
#include "desktop/MprisPlaylistsAdaptor.h"
#include "desktop/MprisRootAdaptor.h"
#include "desktop/PlayerProperties.h"
#include "desktop/SavedListSource.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>

namespace kaede {

MprisService::MprisService(MediaPlayerControl &player, SavedListSource &lists, QObject *parent)
    : QObject(parent), m_player(player), m_lists(lists),
      m_bus(QStringLiteral("kaede-not-connected"))
{
    registerMprisPlaylistTypes();
    // Parented to this object, which owns all three; the player adaptor is kept so that Seeked can
    // be emitted on it.
    new MprisRootAdaptor(this);
    m_playerAdaptor = new MprisPlayerAdaptor(this);
    new MprisPlaylistsAdaptor(this);
}

MprisService::~MprisService()
{
    // Without a published bus there is nothing to take back.
    if (!m_bus.isConnected())
        return;
    m_bus.unregisterObject(objectPath());
    if (!m_name.isEmpty())
        m_bus.unregisterService(m_name);
}

bool MprisService::publish(QDBusConnection bus)
{
    if (!bus.isConnected())
        return false;
    // ExportAdaptors exports the interfaces of the child adaptors made in the constructor.
    if (!bus.registerObject(objectPath(), this, QDBusConnection::ExportAdaptors))
        return false;
    m_bus = bus;
    m_name = serviceName();
    // If the name is taken, the process id is appended: with pid 4321 the name becomes
    // org.mpris.MediaPlayer2.kaede.instance4321.
    if (!bus.registerService(m_name)) {
        m_name = serviceName() + QStringLiteral(".instance") +
                 QString::number(QCoreApplication::applicationPid());
        if (!bus.registerService(m_name))
            m_name.clear();
    }
    // The baseline, so the first announce sends only what changed after publishing.
    m_announcedPlayer = PlayerProperties::of(m_player.snapshot());
    m_announcedListCount = playlistTable().count();
    // False when neither name could be taken, though the object stays registered and the bus stays
    // stored.
    return !m_name.isEmpty();
}

PlaylistTable MprisService::playlistTable() const
{
    return PlaylistTable(m_lists.savedListNames());
}

void MprisService::activatePlaylist(const QDBusObjectPath &id)
{
    const int list = playlistTable().find(id);
    // An unknown id does nothing; a known one passes its table index to the saved lists.
    if (list < 0)
        return;
    m_lists.activateSavedList(list);
    m_activePlaylist = id;
    // Announced at once, so the desktop sees the new active list.
    savedListsChanged();
}

void MprisService::playerChanged()
{
    // A command moves the player through several states (stop, next song, play); the desktop
    // hears the state it ends in.
    if (m_announcing)
        return;
    // The flag stays set until announce runs, so any further changes in this turn queue nothing
    // more.
    m_announcing = true;
    QMetaObject::invokeMethod(this, &MprisService::announce, Qt::QueuedConnection);
}

void MprisService::announce()
{
    m_announcing = false;
    const QVariantMap now = PlayerProperties::of(m_player.snapshot());
    const QVariantMap changes = PlayerProperties::changed(m_announcedPlayer, now);
    m_announcedPlayer = now;
    announceChanges(playerInterface(), changes);
}

MprisMaybePlaylist MprisService::activePlaylist() const
{
    const PlaylistTable table = playlistTable();
    // No match, when the list has been removed or none was activated, gives the invalid default.
    for (const PlaylistTable::Entry &entry : table.entries()) {
        if (entry.id == m_activePlaylist)
            return {true, {entry.id, entry.name, {}}};
    }
    return {};
}

void MprisService::savedListsChanged()
{
    if (!m_bus.isConnected())
        return;
    const int count = playlistTable().count();
    const MprisMaybePlaylist active = activePlaylist();
    const QString activeId = active.valid ? active.playlist.id.path() : QString();
    QVariantMap changes;
    // Only values that differ from the last announced ones are sent; the remembered values are
    // updated either way.
    if (count != m_announcedListCount)
        changes.insert(QStringLiteral("PlaylistCount"), static_cast<uint>(count));
    if (activeId != m_announcedActive)
        changes.insert(QStringLiteral("ActivePlaylist"), QVariant::fromValue(active));
    m_announcedListCount = count;
    m_announcedActive = activeId;
    announceChanges(playlistsInterface(), changes);
}

void MprisService::seeked(double seconds)
{
    if (m_bus.isConnected())
        Q_EMIT m_playerAdaptor->Seeked(PlayerProperties::microseconds(seconds));
}

void MprisService::announceChanges(const QString &interface, const QVariantMap &changes)
{
    if (changes.isEmpty() || !m_bus.isConnected())
        return;
    QDBusMessage signal =
        QDBusMessage::createSignal(objectPath(), QStringLiteral("org.freedesktop.DBus.Properties"),
                                   QStringLiteral("PropertiesChanged"));
    // PropertiesChanged carries the interface, the changed values and an empty list of invalidated
    // names.
    signal << interface << changes << QStringList();
    m_bus.send(signal);
}

} // namespace kaede
