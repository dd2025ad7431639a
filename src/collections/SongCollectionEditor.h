#pragma once

#include "collections/CollectionEditor.h"
#include "collections/SongFileSearch.h"
#include "collections/SongMoveForm.h"

#include <QList>
#include <QStringList>

namespace kaede {

class CurrentSongList;
class NameSortDirection;
class SearchHistory;
class SongCollection;
struct Services;

// The rules of the song collection window "F過去リスト", one instance per opening: on top of the
// shared list side, the songs of the shown list, the guards of every command, making a saved list
// the current song list, the preview, and the search with its history.
class SongCollectionEditor : public CollectionEditor {
    Q_OBJECT
public:
    static constexpr Arrow SongsUp = ItemsUp;
    static constexpr Arrow SongsDown = ItemsDown;

    struct Context {
        SongCollection &collection;
        SongFileSearch &search;
        SearchHistory &history;
        CurrentSongList &songList;
        NameSortDirection &sortDirection;
        Services &services;
    };

    explicit SongCollectionEditor(const Context &context, QObject *parent = nullptr);

    // The window closes, however: a preview stops, the history is written with the box's text,
    // a running search is dropped.
    void closing(const QString &boxText);

    const QStringList &shownSongs() const { return m_songs; }
    bool hasChanged() const { return m_changed; }
    const QList<int> &selectedSongs() const { return selectedItems(); }
    int songFocus() const { return itemFocus(); }

    // --- What the user did in the list boxes.
    // A click or a press on the names: that list is shown.
    void listClicked(int row) override;
    void setSongSelection(QList<int> rows) { setItemSelection(std::move(rows)); }
    void setSongFocus(int row) { setItemFocus(row); }
    void songClicked(int row) { itemClicked(row); }
    void itemClicked(int row) override;

    // --- Making a saved list the current song list.
    void okPressed() override;
    void listDoubleClicked() override;
    void makeCurrentChosen();

    // --- Songs of the shown list.
    void playChosen();
    void songDoubleClicked();
    void stopChosen();
    void copyToSongList();
    void copyFileNames();
    void moveOrCopyChosen();
    void moveSongs(SelectionMoves::Move move);
    void sortSongs();
    void removeSongs();

    // --- Lists.
    void sortLists();
    void removeAboutHalf();
    void removeAll();
    void editChosen();

    // --- After the dialogs changed the collection.
    void songsMovedOrCopied(const SongMoveRequest &request);

    // --- Search.
    void search(SongFileSearch::Command command, const QString &text);
    void searchListName(const QString &text);

    // --- Whether a pop-up menu may open (a beep when not).
    bool offersListMenu();
    bool offersSongMenu() const;
    bool offersSearchMenu(const QString &boxText);

Q_SIGNALS:
    // A saved list became the current song list: the song list pane is to be seen.
    void songListPaneRequested();
    void moveOrCopyRequested(const kaede::SongMoveRequest &request);
    void editRequested(int list);

protected:
    QStringList loadItems(int list) override;
    bool moveItemsStep(SelectionMoves::Move move) override;
    void resetForOpening() override;
    // A list the user chose is where the search goes on from.
    void showList(int list) override;
    // One list cannot go further up.
    bool listsMayMove(SelectionMoves::Move move) const override;
    bool listsMayBeRemoved() const override;

private:
    void showFoundList(int list);
    void makeCurrent(int list, bool takePrevious);
    bool confirmReplacing();
    void makeCurrentFromSelection(bool takePrevious);
    void searchFinished(const SongFileSearch::Outcome &outcome);
    QStringList selectedSongPaths() const;

    SongCollection &m_collection;
    SongFileSearch &m_search;
    CurrentSongList &m_songList;

    QStringList m_songs;
    bool m_changed = false;
};

} // namespace kaede
