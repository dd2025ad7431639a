#include "collections/Collections.h"

#include "platform/Services.h"
#include "player/Player.h"

namespace kaede {

Collections::Collections(SettingsFolder &settings, Services &services, Player &player,
                         const LastRunFile::Values &values, QObject *parent)
    : QObject(parent), m_settings(settings), m_services(services),
      m_sortDirection(player.nameSortDirection()), m_songs(settings),
      m_search(m_songs, services.beeper),
      m_songList(player.songList(), player.controller(), player.previousSongList(), values),
      m_tabCaption(settings)
{
}

Collections::~Collections() = default;

void Collections::prepareSongCollection()
{
    m_songs.prepareFile();
}

void Collections::loadSongCollection()
{
    m_songs.loadInBackground();
}

void Collections::loadTabCaption()
{
    m_tabCaption.load();
}

void Collections::whenLoaded(QObject *context, const std::function<void()> &action)
{
    if (m_songs.isLoaded()) {
        action();
        return;
    }
    connect(&m_songs, &SongCollection::loaded, context, action, Qt::SingleShotConnection);
}

void Collections::restorePreviousSongList()
{
    m_songList.restorePrevious();
}

void Collections::makeFirstListCurrent()
{
    whenLoaded(this, [this] {
        if (m_songs.isEmpty()) {
            m_services.beeper.beep();
            return;
        }
        m_songList.takePrevious();
        m_songList.replaceAndPlay(m_songs.songs(0));
    });
}

} // namespace kaede
