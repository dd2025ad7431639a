#pragma once

#include "collections/CollectionTabCaption.h"
#include "collections/CurrentSongList.h"
#include "collections/SongCollection.h"
#include "collections/SongFileSearch.h"
#include "settings/LastRunFile.h"

#include <QObject>

#include <functional>

namespace kaede {

class NameSortDirection;
class Player;
class SettingsFolder;
struct Services;

// The collections as the rest of the program sees them: the song collection with its search,
// what they do to the player's song list, and the caption of the main window's collection tab.
// What outlives the collection window (the search's place and text, the preview) lives here.
class Collections : public QObject {
    Q_OBJECT
public:
    // `values` holds the option "ドロップ時演奏を開始する" that restoring the previous list obeys.
    Collections(SettingsFolder &settings, Services &services, Player &player,
                const LastRunFile::Values &values, QObject *parent = nullptr);
    ~Collections() override;

    SettingsFolder &settings() { return m_settings; }
    Services &services() { return m_services; }
    SongCollection &songCollection() { return m_songs; }
    SongFileSearch &songSearch() { return m_search; }
    CurrentSongList &songList() { return m_songList; }
    CollectionTabCaption &tabCaption() { return m_tabCaption; }
    NameSortDirection &nameSortDirection() { return m_sortDirection; }

    // --- Start-up.
    // The collection's file is made at start when missing; it is read later on a worker thread,
    // and the windows wait for it (see whenLoaded).
    void prepareSongCollection();
    void loadSongCollection();
    void loadTabCaption();
    // Runs `action` once the collection has been read: at once when it has.
    void whenLoaded(QObject *context, const std::function<void()> &action);

    // --- The collection tab's menu.
    bool hasPreviousSongList() const { return m_songList.hasPrevious(); }
    // "  変更前の曲リストに戻す".
    void restorePreviousSongList();
    // "  先頭の曲リストにする": a beep when there is no list.
    void makeFirstListCurrent();

private:
    SettingsFolder &m_settings;
    Services &m_services;
    NameSortDirection &m_sortDirection;
    SongCollection m_songs;
    SongFileSearch m_search;
    CurrentSongList m_songList;
    CollectionTabCaption m_tabCaption;
};

} // namespace kaede
