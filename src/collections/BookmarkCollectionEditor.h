#pragma once

#include "collections/BookmarkListRecord.h"
#include "collections/SelectionMoves.h"

#include <QList>
#include <QObject>
#include <QStringList>

namespace kaede {

class BookmarkCollection;
class NameSortDirection;
class RegistrationListSwitch;
class SearchHistory;
struct Services;

// Where the search of bookmark titles goes on: it outlives the window, so a search can go on
// where it stopped when the window is opened again.
struct BookmarkSearchPosition {
    int list = 0;
    int entry = 0;
    bool found = false;
};

// Bookmarks on their way into a bookmark list: from the list shown in the bookmark window, from
// the browser's registration list, or the page being registered.
struct BookmarkMoveRequest {
    enum class Source { BookmarkList, RegistrationList, AddPage };
    Source source = Source::BookmarkList;
    // The bookmark list they come from and their positions in it (bookmark-list mode only).
    int sourceList = -1;
    QList<int> positions;
    // The list's name, "登録リスト", or nothing for a page.
    QString sourceName;
    QList<BookmarkEntry> entries;
};

// The rules of the bookmark collection window "Fブックマーク集", one instance per opening: which
// list is shown, the selections of its two lists, the guards of every command, making a list the
// registration list, and the search of titles and names. The view reports the user's clicks and
// selections and shows what the editor sends back. A command with nothing to act on beeps.
class BookmarkCollectionEditor : public QObject {
    Q_OBJECT
public:
    enum Arrow { ListsUp = 0, ListsDown = 1, EntriesUp = 2, EntriesDown = 3 };
    static constexpr int kDoubleClickSteps = 3;

    struct Context {
        BookmarkCollection &collection;
        RegistrationListSwitch &registrations;
        SearchHistory &history;
        BookmarkSearchPosition &searchPosition;
        NameSortDirection &sortDirection;
        Services &services;
    };

    explicit BookmarkCollectionEditor(const Context &context, QObject *parent = nullptr);

    // The window loads: history read, sort direction ascending, names shown, list 0 shown and
    // selected.
    void open();

    int shownList() const { return m_shown; }
    const QList<BookmarkEntry> &shownEntries() const { return m_entries; }
    int lastEntry() const { return m_lastEntry; }
    const QList<int> &selectedLists() const { return m_listSelection; }
    const QList<int> &selectedEntries() const { return m_entrySelection; }
    int entryFocus() const { return m_entryFocus; }

    // --- What the user did in the list boxes.
    void setListSelection(QList<int> rows);
    void setListFocus(int row) { m_listFocus = row; }
    void listClicked(int row);
    // A left button released on a name or on a bookmark: the search goes on from there.
    void listReleased(int row);
    void setEntrySelection(QList<int> rows);
    void setEntryFocus(int row) { m_entryFocus = row; }
    void entryClicked(int row);
    void entryReleased(int row);

    // --- Making the shown list the registration list.
    void okPressed();
    void listDoubleClicked();
    void switchChosen();
    void cancelPressed();

    // --- Bookmarks of the shown list.
    void guideToSiteChosen();
    void desktopShortcutsChosen();
    void editEntryChosen();
    void moveOrCopyChosen();
    void moveEntries(SelectionMoves::Move move);
    void sortEntries();
    void removeEntries();

    // --- Lists.
    void editListChosen();
    void newListChosen();
    void moveLists(SelectionMoves::Move move);
    void sortLists();
    void removeLists();
    void arrowReleased(Arrow arrow);
    void arrowDoubleClicked(Arrow arrow);

    // --- After the dialogs changed the collection.
    void listInserted();
    void listEdited(int list);
    void entryRenamed(int list, int entry);
    void entriesMovedOrCopied(const BookmarkMoveRequest &request, bool moved);

    // --- Search.
    // The label "検索": the text goes to the history, then the search goes on.
    void searchChosen(const QString &text);
    void searchFromStart(const QString &text);
    void searchListName(const QString &text);
    void removeHistoryEntry(const QString &boxText);
    void removeAllHistory();

    bool offersListMenu() const { return !m_listSelection.isEmpty(); }
    bool offersEntryMenu() const { return !m_entrySelection.isEmpty(); }

Q_SIGNALS:
    void namesShown(const QStringList &names, const QString &countText);
    void listSelectionShown(const QList<int> &rows, int focus);
    void entriesShown(const QStringList &titles, const QString &countText, const QString &comment);
    void entrySelectionShown(const QList<int> &rows, int focus);
    void historyShown(const QStringList &entries, const QString &text);
    // The window closes; with `saveLayout` its size and splitter are written first.
    void closeRequested(bool saveLayout);
    // "このサイトへ誘導": the browser pane goes there.
    void siteRequested(const QString &address);
    void editListRequested(int list);
    void renameEntryRequested(int list, int entry);
    void newListRequested();
    void moveOrCopyRequested(const kaede::BookmarkMoveRequest &request);

private:
    void showNames();
    void selectLists(const QList<int> &rows, int focus);
    void showList(int list);
    void redisplayEntries();
    void clearShownList();
    void selectEntries(const QList<int> &rows, int focus);
    void makeCurrent(bool keepPrevious, bool saveLayout);
    bool moveListsStep(SelectionMoves::Move move);
    bool moveEntriesStep(SelectionMoves::Move move);
    bool refuseUnreadableShown();
    void search(const QString &text);
    void showFound(int list, int entry);
    void resetSearch();

    BookmarkCollection &m_collection;
    RegistrationListSwitch &m_registrations;
    SearchHistory &m_history;
    BookmarkSearchPosition &m_position;
    NameSortDirection &m_sortDirection;
    Services &m_services;

    int m_shown = -1;
    QList<BookmarkEntry> m_entries;
    int m_lastEntry = -1;
    QList<int> m_listSelection;
    int m_listFocus = -1;
    QList<int> m_entrySelection;
    int m_entryFocus = -1;
};

} // namespace kaede
