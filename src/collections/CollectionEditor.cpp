/*
 * Base of the collection windows' editors. It keeps the list selection, the list focus, the shown
 * list and its item selection in step with a NamedListStore, and sends each change to the view by
 * signal. Derived editors supply loadItems and moveItemsStep: showList and redisplayItems call
 * loadItems, and the item arrows are routed to moveItemsStep. showNames clears the list selection,
 * so callers that rebuild the names call selectLists afterwards and keep m_shown in a local, as
 * moveListsStep, afterListsRemoved and listInserted do. Both selections are kept sorted and free
 * of duplicates.
 */
#include "collections/CollectionEditor.h"

#include "collections/CollectionsTexts.h"
#include "collections/NamedListStore.h"
#include "platform/NameSortDirection.h"
#include "platform/Services.h"
#include "settings/SearchHistory.h"

#include <algorithm>

namespace kaede {

namespace texts = collectionsTexts;
using SelectionMoves::Move;

namespace {

// Sorted and deduplicated so first() and last() are the lowest and highest rows, which
// selectionMayMove relies on: {3, 1, 3} becomes {1, 3}.
QList<int> sortedUnique(QList<int> rows)
{
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

} // namespace

CollectionEditor::CollectionEditor(const Parts &parts, QObject *parent)
    : QObject(parent), m_history(parts.history), m_sortDirection(parts.sortDirection),
      m_services(parts.services), m_store(parts.store)
{
}

void CollectionEditor::open()
{
    resetForOpening();
    m_history.load();
    showHistory();
    m_sortDirection.setAscending();
    showNames();
    // The item box is cleared before the early return, so an empty store leaves nothing shown and
    // nothing selected.
    clearShownList();
    if (m_store.isEmpty())
        return;
    selectLists({0}, 0);
    showList(0);
}

// --- Showing

void CollectionEditor::showNames()
{
    Q_EMIT namesShown(m_store.names(), texts::countText(m_store.count()));
    m_listSelection.clear();
    m_listFocus = -1;
}

void CollectionEditor::selectLists(const QList<int> &rows, int focus)
{
    m_listSelection = sortedUnique(rows);
    m_listFocus = focus;
    Q_EMIT listSelectionShown(m_listSelection, focus);
}

void CollectionEditor::showList(int list)
{
    m_shown = list;
    redisplayItems();
}

void CollectionEditor::redisplayItems()
{
    const QStringList names = loadItems(m_shown);
    m_itemSelection.clear();
    m_itemFocus = -1;
    Q_EMIT itemsShown(names, texts::countText(static_cast<int>(names.size())),
                      m_store.comment(m_shown));
}

void CollectionEditor::clearShownList()
{
    m_shown = -1;
    // Passing -1 lets the derived editor drop the items it kept.
    loadItems(-1);
    m_itemSelection.clear();
    m_itemFocus = -1;
    m_lastItem = -1;
    Q_EMIT itemsShown({}, QString(), QString());
}

void CollectionEditor::selectItems(const QList<int> &rows, int focus)
{
    m_itemSelection = sortedUnique(rows);
    m_itemFocus = focus;
    Q_EMIT itemSelectionShown(m_itemSelection, focus);
}

void CollectionEditor::showHistory()
{
    Q_EMIT historyShown(m_history.entries(), m_history.text());
}

// --- What the user did

void CollectionEditor::setListSelection(QList<int> rows)
{
    m_listSelection = sortedUnique(std::move(rows));
}

void CollectionEditor::setItemSelection(QList<int> rows)
{
    m_itemSelection = sortedUnique(std::move(rows));
}

void CollectionEditor::cancelPressed()
{
    Q_EMIT closeRequested(false);
}

bool CollectionEditor::refuseUnreadableShown()
{
    // Returns true after telling the user, so a caller stops its command when the shown list
    // cannot be read.
    if (m_store.isReadable(m_shown))
        return false;
    m_services.prompter.message(texts::unreadableListUnchangeable());
    return true;
}

// --- Lists

void CollectionEditor::newListChosen()
{
    Q_EMIT newListRequested();
}

bool CollectionEditor::selectionMayMove(const QList<int> &selected, int count, Move move)
{
    if (selected.isEmpty())
        return false;
    // With count 5 and rows {2, 4} selected, UpOne is allowed and DownOne refused because row 4 is
    // the last; other moves need only a selection.
    if (move == Move::UpOne)
        return selected.first() != 0;
    if (move == Move::DownOne)
        return selected.last() != count - 1;
    return true;
}

bool CollectionEditor::listsMayMove(Move move) const
{
    return selectionMayMove(m_listSelection, m_store.count(), move);
}

bool CollectionEditor::moveListsStep(Move move)
{
    if (!listsMayMove(move)) {
        m_services.beeper.beep();
        return false;
    }
    const auto moved = m_store.moveLists(move, m_listSelection);
    // The store can still refuse and give an empty result, which beeps like a failed guard.
    if (!moved) {
        m_services.beeper.beep();
        return false;
    }
    // Finds where the shown list now stands in the store's new order before showNames runs; with
    // no list shown, or one absent from the order, indexOf gives -1.
    const int shown = static_cast<int>(moved->order.indexOf(m_shown));
    showNames();
    selectLists(moved->selected, moved->selected.first());
    // Only the number is updated; the shown items are not reloaded, since their contents did not
    // change.
    m_shown = shown;
    return true;
}

void CollectionEditor::moveLists(Move move)
{
    moveListsStep(move);
}

void CollectionEditor::removeLists()
{
    if (!listsMayBeRemoved()) {
        m_services.beeper.beep();
        return;
    }
    // The flags are taken before the store removes anything, because the rows shift afterwards;
    // selected rows outside the range are skipped.
    QList<bool> removed(m_store.count(), false);
    for (int row : m_listSelection) {
        if (row >= 0 && row < removed.size())
            removed[row] = true;
    }
    m_store.removeLists(m_listSelection);
    afterListsRemoved(removed);
}

void CollectionEditor::afterListsRemoved(const QList<bool> &removed)
{
    showNames();
    selectLists({}, -1);
    // value() gives false for an index past the flags, so only a shown list that was actually
    // removed clears the item box.
    if (m_shown < 0 || removed.value(m_shown)) {
        clearShownList();
        return;
    }
    // Moves the shown index up by the removed rows above it: shown 5 with rows 1 and 3 removed
    // becomes 3.
    m_shown -= static_cast<int>(std::count(removed.begin(), removed.begin() + m_shown, true));
}

void CollectionEditor::arrowReleased(Arrow arrow)
{
    switch (arrow) {
    case ListsUp:
        moveListsStep(Move::UpOne);
        break;
    case ListsDown:
        moveListsStep(Move::DownOne);
        break;
    case ItemsUp:
        moveItemsStep(Move::UpOne);
        break;
    case ItemsDown:
        moveItemsStep(Move::DownOne);
        break;
    }
}

void CollectionEditor::arrowDoubleClicked(Arrow arrow)
{
    // Each step is a full release, so a step that is refused beeps on its own.
    for (int step = 0; step < kDoubleClickSteps; ++step)
        arrowReleased(arrow);
}

// --- After the dialogs

void CollectionEditor::listInserted()
{
    // The new list came in at the top: the shown one is one further down.
    const int shown = m_shown < 0 ? -1 : m_shown + 1;
    showNames();
    selectLists({}, -1);
    m_shown = shown;
}

void CollectionEditor::listEdited(int list)
{
    showNames();
    selectLists({list}, list);
    // Items are reloaded only when the edited list is the shown one, so its new comment reaches
    // the view.
    if (list == m_shown)
        redisplayItems();
}

// --- Search history

void CollectionEditor::removeHistoryEntry(const QString &boxText)
{
    // Removes the entry matching the box text, then sends the whole history again.
    m_history.removeOne(boxText);
    showHistory();
}

void CollectionEditor::removeAllHistory()
{
    m_history.removeAll();
    showHistory();
}

} // namespace kaede
