#pragma once

#include "browser/PatrolRoute.h"
#include "collections/BookmarkCollection.h"
#include "collections/BookmarkCollectionEditor.h"
#include "collections/CollectionTabCaption.h"
#include "collections/CurrentSongList.h"
#include "collections/RegistrationListSwitch.h"
#include "collections/SongCollection.h"
#include "collections/SongFileSearch.h"
#include "platform/NameSortDirection.h"
#include "settings/LastRunFile.h"

#include <QObject>

#include <functional>

namespace kaede {

class Player;
class RegistrationList;
class SettingsFolder;
struct Services;

// The collections as the rest of the program sees them: the song collection with its search,
// what they do to the player's song list, the bookmark collection with what it does to the
// browser's registration list, and the caption of the main window's collection tab. What
// outlives the collection windows (the searches' places and texts, the preview) lives here. The
// browser pane's folder menu finds its bookmarks here: those of the second bookmark list.
class Collections : public QObject, public BookmarkSource {
    Q_OBJECT
public:
    // `values` holds the option "ドロップ時演奏を開始する" that restoring the previous list obeys.
    Collections(SettingsFolder &settings, Services &services, Player &player,
                RegistrationList &registrations, const LastRunFile::Values &values,
                QObject *parent = nullptr);
    ~Collections() override;

    SettingsFolder &settings() { return m_settings; }
    Services &services() { return m_services; }
    SongCollection &songCollection() { return m_songs; }
    SongFileSearch &songSearch() { return m_search; }
    CurrentSongList &songList() { return m_songList; }
    CollectionTabCaption &tabCaption() { return m_tabCaption; }
    NameSortDirection &nameSortDirection() { return m_sortDirection; }
    BookmarkCollection &bookmarkCollection() { return m_bookmarks; }
    RegistrationListSwitch &registrationSwitch() { return m_registrationSwitch; }
    BookmarkSearchPosition &bookmarkSearchPosition() { return m_bookmarkSearch; }
    // The bookmark window's own direction, apart from the shared one.
    NameSortDirection &bookmarkSortDirection() { return m_bookmarkSortDirection; }

    // The first bookmarks of the second list, for the browser pane's folder menu.
    QList<BrowserPaneBookmarks::Shortcut> bookmarkShortcuts(int count) const override;

    // --- Start-up.
    // The collection's file is made at start when missing; it is read later on a worker thread,
    // and the windows wait for it (see whenLoaded).
    void prepareSongCollection();
    void loadSongCollection();
    void loadTabCaption();
    // Runs `action` once the collection has been read: at once when it has.
    void whenLoaded(QObject *context, const std::function<void()> &action);
    // The bookmark collection likewise.
    void prepareBookmarkCollection();
    void loadBookmarkCollection();
    void whenBookmarksLoaded(QObject *context, const std::function<void()> &action);

    // --- The collection tab's menu.
    bool hasPreviousSongList() const { return m_songList.hasPrevious(); }
    // "  変更前の曲リストに戻す".
    void restorePreviousSongList();
    // "  先頭の曲リストにする": a beep when there is no list.
    void makeFirstListCurrent();
    // The saved list at `list` becomes the song list and plays, as the collection window's OK
    // makes it; a list without songs is refused with the OK's message. Waits for the collection.
    void makeListCurrent(int list);
    bool hasPreviousRegistrationList() const { return m_registrationSwitch.hasPrevious(); }
    // "  変更前の栞リストに戻す" and "  先頭の栞リストにする".
    void restorePreviousRegistrationList();
    void makeFirstBookmarkListCurrent();

Q_SIGNALS:
    // A saved list was made the song list from outside the window: the song list pane is to be
    // seen, as after the window's OK.
    void songListPaneRequested();

private:
    SettingsFolder &m_settings;
    Services &m_services;
    NameSortDirection &m_sortDirection;
    SongCollection m_songs;
    SongFileSearch m_search;
    CurrentSongList m_songList;
    CollectionTabCaption m_tabCaption;
    BookmarkCollection m_bookmarks;
    RegistrationListSwitch m_registrationSwitch;
    BookmarkSearchPosition m_bookmarkSearch;
    NameSortDirection m_bookmarkSortDirection;
};

} // namespace kaede
