#pragma once

#include "settings/LastRunFile.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

namespace kaede {

class Beeper;
class Clipboard;
class NameSortDirection;
class SettingsFolder;

// Where the song list's pop-up menu can search a song's name on the web.
enum class SongSearchSite { Google, Niconico, Youtube };

// The songs the player plays: the working list of full paths (at most 3001, the same path may come
// twice), its file "リスト.txt", the rows the list box shows, and the editing commands of the list.
//
// The model also knows what the list box knows: which rows are selected and which row is its
// current (focus) row. The view reports the user's changes with setFocusRow/setSelectionFromView
// and shows the model's changes (rowsReset, selectionSet). Moves work on rows, never on paths, so
// two rows holding the same path are two rows and stay two rows.
//
// Every command that changes the list ends the same way: refresh the rows, save the file, select
// the rows the command names, and find the current song again. A command with nothing to act on
// beeps and changes nothing.
class SongList : public QObject {
    Q_OBJECT
public:
    static constexpr int kMaxSongs = 3001;

    SongList(SettingsFolder &settings, const LastRunFile::Values &options,
             NameSortDirection &sortDirection, Beeper &beeper, Clipboard &clipboard,
             QObject *parent = nullptr);

    // --- The working list.
    const QStringList &paths() const { return m_paths; }
    int count() const { return static_cast<int>(m_paths.size()); }
    bool isEmpty() const { return m_paths.isEmpty(); }
    // Empty beyond the end.
    QString pathAt(int row) const;
    // Replaces the list (cut at 3001 entries); the caller refreshes and saves. Selected rows that
    // no longer exist are forgotten.
    void setPaths(const QStringList &paths);
    // False when the list is full.
    bool append(const QString &path);

    // --- The current song. The playback controller moves it; edits keep it on its song.
    int currentIndex() const { return m_currentIndex; }
    void setCurrentIndex(int index) { m_currentIndex = index; }
    QString currentPath() const { return m_currentPath; }
    void setCurrentPath(const QString &path) { m_currentPath = path; }

    // --- The list box: its focus row (-1 for none) and its selection (rows in list order).
    int focusRow() const { return m_focusRow; }
    bool hasFocusRow() const { return m_focusRow >= 0 && m_focusRow < count(); }
    const QList<int> &selectedRows() const { return m_selection; }
    int selectedCount() const { return static_cast<int>(m_selection.size()); }
    bool isSelected(int row) const;
    // From the view, as the user changes them: no signal goes back.
    void setFocusRow(int row) { m_focusRow = row; }
    void setSelectionFromView(QList<int> rows);
    // From the program: the view follows.
    void select(QList<int> rows);
    void selectOnly(int row);
    void clearSelection();
    void setFocusRowAndShow(int row);

    // --- File and display.
    // Reads "リスト.txt"; when its first line is not empty, it becomes the list and the rows are
    // refreshed.
    void load();
    bool save();
    // Rebuilds the rows; the focus row becomes the (last) row of the current song, else row 0.
    void refresh();
    // The first row holding the current song's path becomes the current index; one past the end
    // when the song is no longer in the list.
    void relocateCurrent();
    QStringList rowTexts() const;
    QString rowText(int row) const;
    // The folder-name option changed: new row texts, same selection.
    void refreshKeepingSelection();

    // --- Editing commands.
    void deleteRows();
    void keepSelectedOnly();
    void moveUpOne();
    void moveDownOne();
    void moveToTop();
    void moveToBottom();
    void sortByName();
    // Empties the list (the caller stops playback first).
    void clearAll();

    // --- Commands that hand a song to other parts of the program.
    void copyFileName();
    void requestMoveOrCopy();
    void requestSongSearch(SongSearchSite site);
    void requestShowFolder();

Q_SIGNALS:
    // The list box is rebuilt with these rows and this focus row (-1: none); no row is selected.
    void rowsReset(const QStringList &rowTexts, int focusRow);
    // The list box selects exactly these rows.
    void selectionSet(const QList<int> &rows);
    // The list box's focus row moves to this row and shows it, selection untouched.
    void focusRowSet(int row);
    // The selected songs for the move-or-copy window: paths and base names, in list order.
    void moveOrCopyRequested(const QStringList &paths, const QStringList &baseNames);
    // The name of the song to search (the one selected, else the focus row's) and how many rows are
    // selected (the search refuses several).
    void songSearchRequested(kaede::SongSearchSite site, const QString &songName,
                             int selectedCount);
    // Show the folder of this song in the browser pane.
    void showFolderRequested(const QString &songPath);

private:
    void finishEdit(const QList<int> &rowsToSelect);
    bool samePathAsRow(int row, int otherRow) const;
    QList<bool> selectionMask() const;
    static QList<int> rowRange(int first, int count);
    QString chosenSongPath() const;

    SettingsFolder &m_settings;
    const LastRunFile::Values &m_options;
    NameSortDirection &m_sortDirection;
    Beeper &m_beeper;
    Clipboard &m_clipboard;

    QStringList m_paths;
    int m_currentIndex = 0;
    QString m_currentPath;
    int m_focusRow = -1;
    QList<int> m_selection;
};

} // namespace kaede
