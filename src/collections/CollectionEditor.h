#pragma once

#include "collections/SelectionMoves.h"

#include <QList>
#include <QObject>
#include <QStringList>

namespace kaede {

class NameSortDirection;
class NamedListStore;
class SearchHistory;
struct Services;

// What the rules of the two collection windows share: the names of the lists with their
// selection and focus, which list is shown, the selection and focus of its items, moving and
// removing lists, the arrows, and the search history. What an item is, and every command on
// items, belongs to the editor built on it.
//
// The view reports the user's selections and clicks and shows what the editor sends back. A
// command with nothing to act on beeps and changes nothing.
class CollectionEditor : public QObject {
    Q_OBJECT
public:
    enum Arrow { ListsUp = 0, ListsDown = 1, ItemsUp = 2, ItemsDown = 3 };
    // A double click on an arrow moves this many steps more.
    static constexpr int kDoubleClickSteps = 3;

    // The window loads: history read, sort direction ascending, names shown, the first list
    // shown and selected.
    void open();

    int shownList() const { return m_shown; }
    const QList<int> &selectedLists() const { return m_listSelection; }
    int listFocus() const { return m_listFocus; }
    const QList<int> &selectedItems() const { return m_itemSelection; }
    int itemFocus() const { return m_itemFocus; }

    // --- What the user did in the list boxes.
    void setListSelection(QList<int> rows);
    void setListFocus(int row) { m_listFocus = row; }
    // A click or a press on the names.
    virtual void listClicked(int row) = 0;
    virtual void listDoubleClicked() = 0;
    void setItemSelection(QList<int> rows);
    void setItemFocus(int row) { m_itemFocus = row; }
    virtual void itemClicked(int row) = 0;

    virtual void okPressed() = 0;
    void cancelPressed();

    // --- Lists.
    void newListChosen();
    void moveLists(SelectionMoves::Move move);
    void removeLists();
    void arrowReleased(Arrow arrow);
    void arrowDoubleClicked(Arrow arrow);

    // --- After the dialogs changed the collection.
    void listInserted();
    void listEdited(int list);

    // --- Search history.
    void removeHistoryEntry(const QString &boxText);
    void removeAllHistory();

Q_SIGNALS:
    void namesShown(const QStringList &names, const QString &countText);
    void listSelectionShown(const QList<int> &rows, int focus);
    // `countText` is empty while no list is shown.
    void itemsShown(const QStringList &names, const QString &countText, const QString &comment);
    void itemSelectionShown(const QList<int> &rows, int focus);
    void historyShown(const QStringList &entries, const QString &text);
    // The window closes; with `saveLayout` its size and splitter are written first.
    void closeRequested(bool saveLayout);
    void newListRequested();

protected:
    struct Parts {
        NamedListStore &store;
        SearchHistory &history;
        NameSortDirection &sortDirection;
        Services &services;
    };

    CollectionEditor(const Parts &parts, QObject *parent);

    // Keeps the items of `list` (none for -1) and gives the names they are shown by.
    virtual QStringList loadItems(int list) = 0;
    virtual bool moveItemsStep(SelectionMoves::Move move) = 0;
    // What an editor resets of its own when the window opens.
    virtual void resetForOpening() {}
    virtual void showList(int list);
    // The guards of the list commands; an editor may be stricter.
    virtual bool listsMayMove(SelectionMoves::Move move) const;
    virtual bool listsMayBeRemoved() const { return !m_listSelection.isEmpty(); }

    // Something is selected and the move goes somewhere.
    static bool selectionMayMove(const QList<int> &selected, int count, SelectionMoves::Move move);

    void showNames();
    void selectLists(const QList<int> &rows, int focus);
    void redisplayItems();
    void clearShownList();
    void selectItems(const QList<int> &rows, int focus);
    bool moveListsStep(SelectionMoves::Move move);
    void afterListsRemoved(const QList<bool> &removed);
    bool refuseUnreadableShown();
    void showHistory();

    SearchHistory &m_history;
    NameSortDirection &m_sortDirection;
    Services &m_services;
    int m_shown = -1;
    // The item last clicked, which some commands act on.
    int m_lastItem = -1;

private:
    NamedListStore &m_store;
    QList<int> m_listSelection;
    int m_listFocus = -1;
    QList<int> m_itemSelection;
    int m_itemFocus = -1;
};

} // namespace kaede
