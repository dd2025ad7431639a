#pragma once

#include "collections/SelectionMoves.h"
#include "collections/SongFileSearch.h"
#include "collections/SongMoveForm.h"

#include <QList>
#include <QObject>
#include <QStringList>

namespace kaede {

class CurrentSongList;
class NameSortDirection;
class SearchHistory;
class SongCollection;
struct Services;

// The rules of the song collection window "F過去リスト", one instance per opening: which list is
// shown, the selections of its two lists, the guards of every command, making a saved list the
// current song list, the preview, and the search with its history.
//
// Like the song list, the editor knows what the list boxes know: the view reports the user's
// selections and clicks, and shows what the editor sends back (names, songs, selections). A command
// with nothing to act on beeps and changes nothing.
class SongCollectionEditor : public QObject {
    Q_OBJECT
public:
    enum Arrow { ListsUp = 0, ListsDown = 1, SongsUp = 2, SongsDown = 3 };
    // A double click on an arrow moves this many steps more.
    static constexpr int kDoubleClickSteps = 3;

    struct Context {
        SongCollection &collection;
        SongFileSearch &search;
        SearchHistory &history;
        CurrentSongList &songList;
        NameSortDirection &sortDirection;
        Services &services;
    };

    explicit SongCollectionEditor(const Context &context, QObject *parent = nullptr);

    // The window loads and opens: history read, sort direction ascending, search state reset,
    // names shown, the first list shown and selected.
    void open();
    // The window closes, however: a preview stops, the history is written with the box's text,
    // a running search is dropped.
    void closing(const QString &boxText);

    int shownList() const { return m_shown; }
    const QStringList &shownSongs() const { return m_songs; }
    bool hasChanged() const { return m_changed; }
    const QList<int> &selectedLists() const { return m_listSelection; }
    const QList<int> &selectedSongs() const { return m_songSelection; }
    int listFocus() const { return m_listFocus; }
    int songFocus() const { return m_songFocus; }

    // --- What the user did in the list boxes.
    void setListSelection(QList<int> rows);
    void setListFocus(int row) { m_listFocus = row; }
    // A click or a press on the names: that list is shown.
    void listClicked(int row);
    void setSongSelection(QList<int> rows);
    void setSongFocus(int row) { m_songFocus = row; }
    void songClicked(int row);

    // --- Making a saved list the current song list.
    void okPressed();
    void listDoubleClicked();
    void makeCurrentChosen();
    void cancelPressed();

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
    void moveLists(SelectionMoves::Move move);
    void sortLists();
    void removeLists();
    void removeAboutHalf();
    void removeAll();
    void editChosen();
    void newListChosen();
    void arrowReleased(Arrow arrow);
    void arrowDoubleClicked(Arrow arrow);

    // --- After the dialogs changed the collection.
    void listInserted();
    void listEdited(int list);
    void songsMovedOrCopied(const SongMoveRequest &request);

    // --- Search.
    void search(SongFileSearch::Command command, const QString &text);
    void searchListName(const QString &text);
    void removeHistoryEntry(const QString &boxText);
    void removeAllHistory();

    // --- Whether a pop-up menu may open (a beep when not).
    bool offersListMenu();
    bool offersSongMenu() const;
    bool offersSearchMenu(const QString &boxText);

Q_SIGNALS:
    void namesShown(const QStringList &names, const QString &countText);
    void listSelectionShown(const QList<int> &rows, int focus);
    // `countText` is empty while no list is shown.
    void songsShown(const QStringList &names, const QString &countText, const QString &comment);
    void songSelectionShown(const QList<int> &rows, int focus);
    void historyShown(const QStringList &entries, const QString &text);
    // The window closes; with `saveLayout` its size and splitter are written first.
    void closeRequested(bool saveLayout);
    // A saved list became the current song list: the song list pane is to be seen.
    void songListPaneRequested();
    void moveOrCopyRequested(const kaede::SongMoveRequest &request);
    void editRequested(int list);
    void newListRequested();

private:
    void showNames();
    void selectLists(const QList<int> &rows, int focus);
    void showList(int list, bool bySearch);
    void clearShownList();
    void redisplaySongs();
    void selectSongs(const QList<int> &rows, int focus);
    bool refuseUnreadableShown();
    void makeCurrent(int list, bool takePrevious);
    bool confirmReplacing();
    void makeCurrentFromSelection(bool takePrevious);
    bool moveListsStep(SelectionMoves::Move move);
    bool moveSongsStep(SelectionMoves::Move move);
    void afterListsRemoved(const QList<bool> &removed);
    void searchFinished(const SongFileSearch::Outcome &outcome);
    QStringList selectedSongPaths() const;

    SongCollection &m_collection;
    SongFileSearch &m_search;
    SearchHistory &m_history;
    CurrentSongList &m_songList;
    NameSortDirection &m_sortDirection;
    Services &m_services;

    int m_shown = -1;
    QStringList m_songs;
    int m_lastSong = -1;
    bool m_changed = false;
    QList<int> m_listSelection;
    int m_listFocus = -1;
    QList<int> m_songSelection;
    int m_songFocus = -1;
};

} // namespace kaede
