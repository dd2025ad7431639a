/*
 * Owns the song and bookmark collections together with the objects that act on them, and defers
 * commands that need a collection until it has loaded. whenLoaded and whenBookmarksLoaded run an
 * action at once when loading is done. Otherwise they connect it once to the loaded signal, so it
 * runs a single time when loading ends and is dropped if `context` is destroyed first. m_search is
 * built from m_songs and m_registrationSwitch from m_bookmarks, so those members must be declared
 * before the ones built from them.
 */
#include "collections/Collections.h"

#include "collections/CollectionsTexts.h"
#include "platform/Services.h"
#include "player/Player.h"

namespace kaede {

Collections::Collections(SettingsFolder &settings, Services &services, Player &player,
                         RegistrationList &registrations, const LastRunFile::Values &values,
                         QObject *parent)
    : QObject(parent), m_settings(settings), m_services(services),
      m_sortDirection(player.nameSortDirection()), m_songs(settings),
      m_search(m_songs, services.beeper),
      m_songList(player.songList(), player.controller(), player.previousSongList(), values),
      m_tabCaption(settings), m_bookmarks(settings),
      m_registrationSwitch(m_bookmarks, registrations, services.beeper)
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
    // A single-shot connection is removed after its first emission, so each waiting action runs at
    // most once.
    connect(&m_songs, &SongCollection::loaded, context, action, Qt::SingleShotConnection);
}

void Collections::restorePreviousSongList()
{
    m_songList.restorePrevious();
}

void Collections::makeFirstListCurrent()
{
    whenLoaded(this, [this] {
        // An empty collection beeps and leaves the current song list untouched.
        if (m_songs.isEmpty()) {
            m_services.beeper.beep();
            return;
        }
        m_songList.takePrevious();
        m_songList.replaceAndPlay(m_songs.songs(0));
    });
}

// --- The bookmark collection

void Collections::prepareBookmarkCollection()
{
    m_bookmarks.prepareFile();
}

void Collections::loadBookmarkCollection()
{
    m_bookmarks.loadInBackground();
}

void Collections::whenBookmarksLoaded(QObject *context, const std::function<void()> &action)
{
    if (m_bookmarks.isLoaded()) {
        action();
        return;
    }
    connect(&m_bookmarks, &BookmarkCollection::loaded, context, action, Qt::SingleShotConnection);
}

QList<BrowserPaneBookmarks::Shortcut> Collections::bookmarkShortcuts(int count) const
{
    QList<BrowserPaneBookmarks::Shortcut> shortcuts;
    // Taken from list 1, the collection's second list, and cut to at most `count` entries; a
    // shorter list gives fewer shortcuts.
    for (const BookmarkEntry &entry : m_bookmarks.entries(1).mid(0, count))
        shortcuts.append({entry.address, entry.title});
    return shortcuts;
}

void Collections::restorePreviousRegistrationList()
{
    m_registrationSwitch.restorePrevious();
}

void Collections::makeFirstBookmarkListCurrent()
{
    whenBookmarksLoaded(this, [this] { m_registrationSwitch.makeFirstListCurrent(); });
}

void Collections::makeListCurrent(int list)
{
    whenLoaded(this, [this, list] {
        const QStringList songs = m_songs.songs(list);
        // An empty song list is refused with a message, and the current list stays as it is.
        if (songs.isEmpty()) {
            m_services.prompter.message(collectionsTexts::emptyListNotSelectable());
            return;
        }
        m_songList.replaceAndPlay(songs);
        // The pane is requested only after a successful replacement.
        Q_EMIT songListPaneRequested();
    });
}

} // namespace kaede
