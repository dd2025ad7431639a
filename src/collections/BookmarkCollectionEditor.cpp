#include "collections/BookmarkCollectionEditor.h"

#include "browser/InternetShortcut.h"
#include "collections/BookmarkCollection.h"
#include "collections/CollectionsTexts.h"
#include "collections/RegistrationListSwitch.h"
#include "platform/NameSortDirection.h"
#include "platform/Services.h"
#include "settings/SearchHistory.h"

#include <algorithm>

namespace kaede {

namespace texts = collectionsTexts;
using SelectionMoves::Move;

namespace {

QList<int> sortedUnique(QList<int> rows)
{
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

QStringList titlesOf(const QList<BookmarkEntry> &entries)
{
    QStringList titles;
    titles.reserve(entries.size());
    for (const BookmarkEntry &entry : entries)
        titles.append(entry.title);
    return titles;
}

} // namespace

BookmarkCollectionEditor::BookmarkCollectionEditor(const Context &context, QObject *parent)
    : QObject(parent), m_collection(context.collection), m_registrations(context.registrations),
      m_history(context.history), m_position(context.searchPosition),
      m_sortDirection(context.sortDirection), m_services(context.services)
{
}

// --- Opening

void BookmarkCollectionEditor::open()
{
    m_history.load();
    Q_EMIT historyShown(m_history.entries(), m_history.text());
    m_sortDirection.setAscending();
    showNames();
    clearShownList();
    if (m_collection.isEmpty())
        return;
    showList(0);
    selectLists({0}, 0);
}

// --- Showing

void BookmarkCollectionEditor::showNames()
{
    Q_EMIT namesShown(m_collection.names(), texts::countText(m_collection.count()));
    m_listSelection.clear();
    m_listFocus = -1;
}

void BookmarkCollectionEditor::selectLists(const QList<int> &rows, int focus)
{
    m_listSelection = sortedUnique(rows);
    m_listFocus = focus;
    Q_EMIT listSelectionShown(m_listSelection, focus);
}

void BookmarkCollectionEditor::showList(int list)
{
    m_shown = list;
    redisplayEntries();
}

void BookmarkCollectionEditor::redisplayEntries()
{
    m_entries = m_collection.entries(m_shown);
    m_entrySelection.clear();
    m_entryFocus = -1;
    Q_EMIT entriesShown(titlesOf(m_entries), texts::countText(static_cast<int>(m_entries.size())),
                        m_collection.comment(m_shown));
}

void BookmarkCollectionEditor::clearShownList()
{
    m_shown = -1;
    m_entries.clear();
    m_entrySelection.clear();
    m_entryFocus = -1;
    m_lastEntry = -1;
    Q_EMIT entriesShown({}, QString(), QString());
}

void BookmarkCollectionEditor::selectEntries(const QList<int> &rows, int focus)
{
    m_entrySelection = sortedUnique(rows);
    m_entryFocus = focus;
    Q_EMIT entrySelectionShown(m_entrySelection, focus);
}

// --- What the user did

void BookmarkCollectionEditor::setListSelection(QList<int> rows)
{
    m_listSelection = sortedUnique(std::move(rows));
}

void BookmarkCollectionEditor::setEntrySelection(QList<int> rows)
{
    m_entrySelection = sortedUnique(std::move(rows));
}

void BookmarkCollectionEditor::listClicked(int row)
{
    if (row < 0 || row >= m_collection.count())
        return;
    if (row != m_shown)
        m_lastEntry = -1;
    showList(row);
}

void BookmarkCollectionEditor::listReleased(int row)
{
    if (row < 0 || row >= m_collection.count())
        return;
    m_position = {row, 0, true};
}

void BookmarkCollectionEditor::entryClicked(int row)
{
    if (row >= 0 && row < m_entries.size())
        m_lastEntry = row;
}

void BookmarkCollectionEditor::entryReleased(int row)
{
    if (row < 0 || row >= m_entries.size())
        return;
    m_lastEntry = row;
    m_position = {m_shown, row, true};
}

// --- Making the shown list the registration list

void BookmarkCollectionEditor::okPressed()
{
    if (m_listSelection.size() != 1 || m_shown < 0) {
        m_services.beeper.beep();
        return;
    }
    makeCurrent(false, true);
}

void BookmarkCollectionEditor::listDoubleClicked()
{
    if (m_listSelection.size() > 1) {
        m_services.prompter.message(texts::switchOneOnly());
        return;
    }
    makeCurrent(false, false);
}

void BookmarkCollectionEditor::switchChosen()
{
    if (m_listSelection.size() > 1) {
        m_services.prompter.message(texts::switchOneOnly());
        return;
    }
    makeCurrent(true, false);
}

void BookmarkCollectionEditor::makeCurrent(bool keepPrevious, bool saveLayout)
{
    if (m_shown < 0 || m_shown >= m_collection.count()) {
        m_services.beeper.beep();
        return;
    }
    const int list = m_shown;
    Q_EMIT closeRequested(saveLayout);
    m_registrations.makeListCurrent(list, keepPrevious);
}

void BookmarkCollectionEditor::cancelPressed()
{
    Q_EMIT closeRequested(false);
}

// --- Bookmarks of the shown list

void BookmarkCollectionEditor::guideToSiteChosen()
{
    if (m_lastEntry < 0 || m_lastEntry >= m_entries.size()) {
        m_services.beeper.beep();
        return;
    }
    const QString address = m_entries.at(m_lastEntry).address;
    Q_EMIT closeRequested(false);
    Q_EMIT siteRequested(address);
}

void BookmarkCollectionEditor::desktopShortcutsChosen()
{
    QList<InternetShortcut::Target> targets;
    for (int row : m_entrySelection) {
        if (row >= 0 && row < m_entries.size())
            targets.append({m_entries.at(row).title, m_entries.at(row).address});
    }
    if (targets.isEmpty()) {
        m_services.beeper.beep();
        return;
    }
    InternetShortcut(m_services).writeAll(targets);
}

void BookmarkCollectionEditor::editEntryChosen()
{
    const bool one = m_entrySelection.size() == 1 && m_entrySelection.first() == m_entryFocus;
    if (!one || m_lastEntry < 0 || m_lastEntry >= m_entries.size()) {
        m_services.beeper.beep();
        return;
    }
    if (refuseUnreadableShown())
        return;
    Q_EMIT renameEntryRequested(m_shown, m_lastEntry);
}

void BookmarkCollectionEditor::moveOrCopyChosen()
{
    if (m_listSelection.isEmpty()) {
        m_services.prompter.message(texts::nothingToMoveOrCopy());
        return;
    }
    BookmarkMoveRequest request;
    request.source = BookmarkMoveRequest::Source::BookmarkList;
    request.sourceList = m_shown;
    request.sourceName = m_collection.name(m_shown);
    for (int row : m_entrySelection) {
        if (row >= 0 && row < m_entries.size()) {
            request.positions.append(row);
            request.entries.append(m_entries.at(row));
        }
    }
    if (request.entries.isEmpty()) {
        m_services.beeper.beep();
        return;
    }
    Q_EMIT moveOrCopyRequested(request);
}

bool BookmarkCollectionEditor::refuseUnreadableShown()
{
    if (m_collection.isReadable(m_shown))
        return false;
    m_services.prompter.message(texts::unreadableListUnchangeable());
    return true;
}

bool BookmarkCollectionEditor::moveEntriesStep(Move move)
{
    const int count = static_cast<int>(m_entries.size());
    const QList<int> &selected = m_entrySelection;
    bool allowed = !selected.isEmpty();
    if (move == Move::UpOne)
        allowed = allowed && selected.first() != 0;
    if (move == Move::DownOne)
        allowed = allowed && selected.last() != count - 1;
    if (!allowed) {
        m_services.beeper.beep();
        return false;
    }
    if (refuseUnreadableShown())
        return false;
    const auto moved = m_collection.moveEntries(m_shown, move, selected);
    if (!moved) {
        m_services.beeper.beep();
        return false;
    }
    const int shown = m_shown;
    showNames();
    selectLists({shown}, shown);
    redisplayEntries();
    selectEntries(*moved, moved->first());
    return true;
}

void BookmarkCollectionEditor::moveEntries(Move move)
{
    moveEntriesStep(move);
}

void BookmarkCollectionEditor::sortEntries()
{
    if (m_shown < 0) {
        m_services.beeper.beep();
        return;
    }
    if (refuseUnreadableShown())
        return;
    m_collection.sortEntries(m_shown, m_sortDirection);
    const int shown = m_shown;
    showNames();
    selectLists({shown}, shown);
    redisplayEntries();
    m_lastEntry = -1;
}

void BookmarkCollectionEditor::removeEntries()
{
    if (m_entrySelection.isEmpty()) {
        m_services.beeper.beep();
        return;
    }
    if (refuseUnreadableShown())
        return;
    m_collection.removeEntries(m_shown, m_entrySelection);
    const int shown = m_shown;
    showNames();
    selectLists({shown}, shown);
    redisplayEntries();
    m_lastEntry = -1;
}

// --- Lists

void BookmarkCollectionEditor::editListChosen()
{
    if (m_listSelection.size() >= 2 || m_shown < 0) {
        m_services.beeper.beep();
        return;
    }
    if (refuseUnreadableShown())
        return;
    Q_EMIT editListRequested(m_shown);
}

void BookmarkCollectionEditor::newListChosen()
{
    Q_EMIT newListRequested();
}

bool BookmarkCollectionEditor::moveListsStep(Move move)
{
    const int count = m_collection.count();
    const QList<int> &selected = m_listSelection;
    bool allowed = !selected.isEmpty();
    if (move == Move::UpOne)
        allowed = allowed && selected.first() != 0;
    if (move == Move::DownOne)
        allowed = allowed && selected.last() != count - 1;
    if (!allowed) {
        m_services.beeper.beep();
        return false;
    }
    const auto moved = m_collection.moveLists(move, selected);
    if (!moved) {
        m_services.beeper.beep();
        return false;
    }
    const int shown = static_cast<int>(moved->order.indexOf(m_shown));
    showNames();
    selectLists(moved->selected, moved->selected.first());
    m_shown = shown;
    return true;
}

void BookmarkCollectionEditor::moveLists(Move move)
{
    moveListsStep(move);
}

void BookmarkCollectionEditor::sortLists()
{
    const QString shownLine = m_shown < 0 ? QString() : m_collection.line(m_shown);
    m_collection.sortByName(m_sortDirection);
    showNames();
    // Nothing is selected afterwards; the bookmarks shown stay those of the same list.
    selectLists({}, -1);
    if (m_shown >= 0)
        m_shown = static_cast<int>(m_collection.lines().indexOf(shownLine));
}

void BookmarkCollectionEditor::removeLists()
{
    if (m_listSelection.isEmpty()) {
        m_services.beeper.beep();
        return;
    }
    QList<bool> removed(m_collection.count(), false);
    for (int row : m_listSelection) {
        if (row >= 0 && row < removed.size())
            removed[row] = true;
    }
    m_collection.removeLists(m_listSelection);
    showNames();
    selectLists({}, -1);
    if (m_shown < 0 || removed.value(m_shown)) {
        clearShownList();
        return;
    }
    m_shown -= static_cast<int>(std::count(removed.begin(), removed.begin() + m_shown, true));
}

void BookmarkCollectionEditor::arrowReleased(Arrow arrow)
{
    switch (arrow) {
    case ListsUp:
        moveListsStep(Move::UpOne);
        break;
    case ListsDown:
        moveListsStep(Move::DownOne);
        break;
    case EntriesUp:
        moveEntriesStep(Move::UpOne);
        break;
    case EntriesDown:
        moveEntriesStep(Move::DownOne);
        break;
    }
}

void BookmarkCollectionEditor::arrowDoubleClicked(Arrow arrow)
{
    for (int step = 0; step < kDoubleClickSteps; ++step)
        arrowReleased(arrow);
}

// --- After the dialogs

void BookmarkCollectionEditor::listInserted()
{
    // The new list came in at the top: the shown one is one further down.
    const int shown = m_shown < 0 ? -1 : m_shown + 1;
    showNames();
    selectLists({}, -1);
    m_shown = shown;
}

void BookmarkCollectionEditor::listEdited(int list)
{
    showNames();
    selectLists({list}, list);
    if (list == m_shown)
        redisplayEntries();
}

void BookmarkCollectionEditor::entryRenamed(int list, int entry)
{
    showNames();
    selectLists({list}, list);
    showList(list);
    if (entry >= 0 && entry < m_entries.size()) {
        m_lastEntry = entry;
        selectEntries({entry}, entry);
    }
}

void BookmarkCollectionEditor::entriesMovedOrCopied(const BookmarkMoveRequest &request, bool moved)
{
    const int shown = m_shown;
    showNames();
    if (shown < 0)
        return;
    // A move takes the bookmarks out of the shown list: it is shown again with them selected,
    // and then they go.
    if (moved && request.source == BookmarkMoveRequest::Source::BookmarkList)
        selectLists({request.sourceList}, request.sourceList);
    else
        selectLists({shown}, shown);
    showList(moved && request.source == BookmarkMoveRequest::Source::BookmarkList
                 ? request.sourceList
                 : shown);
}

// --- Search

void BookmarkCollectionEditor::resetSearch()
{
    m_position = {0, 0, false};
}

void BookmarkCollectionEditor::searchChosen(const QString &text)
{
    m_history.add(text);
    Q_EMIT historyShown(m_history.entries(), m_history.text());
    search(text);
}

void BookmarkCollectionEditor::searchFromStart(const QString &text)
{
    resetSearch();
    search(text);
}

void BookmarkCollectionEditor::search(const QString &text)
{
    if (text.isEmpty()) {
        m_services.beeper.beep();
        return;
    }
    for (int list = std::max(0, m_position.list); list < m_collection.count(); ++list) {
        const QList<BookmarkEntry> entries = m_collection.entries(list);
        const int from = list == m_position.list && m_position.found ? m_position.entry : 0;
        for (int entry = std::max(0, from); entry < entries.size(); ++entry) {
            const QString &title = entries.at(entry).title;
            // A bookmark without a title ends the search of its list.
            if (title.isEmpty())
                break;
            if (!title.contains(text, Qt::CaseSensitive))
                continue;
            showFound(list, entry);
            const bool last = entry + 1 >= entries.size();
            m_position = {last ? list + 1 : list, last ? 0 : entry + 1, true};
            return;
        }
    }
    m_services.beeper.beep();
    resetSearch();
}

void BookmarkCollectionEditor::showFound(int list, int entry)
{
    selectLists({}, -1);
    selectEntries({}, -1);
    showList(list);
    selectLists({list}, list);
    m_lastEntry = entry;
    selectEntries({entry}, entry);
}

void BookmarkCollectionEditor::searchListName(const QString &text)
{
    for (int list = std::max(0, m_position.list); list < m_collection.count(); ++list) {
        if (!m_collection.name(list).contains(text, Qt::CaseSensitive))
            continue;
        selectEntries({}, -1);
        showList(list);
        selectLists({list}, list);
        m_position.list = list + 1;
        return;
    }
    m_services.beeper.beep();
    resetSearch();
}

void BookmarkCollectionEditor::removeHistoryEntry(const QString &boxText)
{
    m_history.removeOne(boxText);
    Q_EMIT historyShown(m_history.entries(), m_history.text());
}

void BookmarkCollectionEditor::removeAllHistory()
{
    m_history.removeAll();
    Q_EMIT historyShown(m_history.entries(), m_history.text());
}

} // namespace kaede
