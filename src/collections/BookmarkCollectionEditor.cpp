/*
 * Drives the bookmark collection window on top of CollectionEditor. It caches the bookmarks of the
 * shown list in m_entries and maps rows of the item box onto them, and it guards each command by
 * beeping or showing a message when the selection does not fit. Changes go through
 * BookmarkCollection and are followed by showChangedList, which redraws names and bookmarks with
 * the same list selected. Dialogs are reached by signals and report back through entryRenamed and
 * entriesMovedOrCopied. Searches walk lists and bookmarks from a shared BookmarkSearchPosition
 * that is moved on after each hit.
 */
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

// The item box shows titles only; row i of the box is entry i of m_entries.
QStringList titlesOf(const QList<BookmarkEntry> &entries)
{
    QStringList titles;
    titles.reserve(entries.size());
    for (const BookmarkEntry &entry : entries)
        titles.append(entry.title);
    return titles;
}

} // namespace

// The shared parts go to the base; the collection, the registration switch and the search position
// are held by reference, so those objects must outlive the editor.
BookmarkCollectionEditor::BookmarkCollectionEditor(const Context &context, QObject *parent)
    : CollectionEditor(
          {context.collection, context.history, context.sortDirection, context.services}, parent),
      m_collection(context.collection), m_registrations(context.registrations),
      m_position(context.searchPosition)
{
}

// --- Showing

QStringList BookmarkCollectionEditor::loadItems(int list)
{
    // The cache is refreshed on every load, so row numbers from the box index the same bookmarks
    // that are displayed.
    m_entries = m_collection.entries(list);
    return titlesOf(m_entries);
}

// The bookmarks of the shown list changed: the names and the list are shown again, that list
// selected.
void BookmarkCollectionEditor::showChangedList()
{
    // The shown index is saved before showNames, and that saved value is what gets selected and
    // shown again.
    const int shown = m_shown;
    showNames();
    selectLists({shown}, shown);
    redisplayItems();
}

// --- What the user did

void BookmarkCollectionEditor::listClicked(int row)
{
    if (row < 0 || row >= m_collection.count())
        return;
    // Choosing another list forgets the last bookmark, whose row referred to the previous list's
    // bookmarks.
    if (row != m_shown)
        m_lastItem = -1;
    showList(row);
}

void BookmarkCollectionEditor::listReleased(int row)
{
    if (row < 0 || row >= m_collection.count())
        return;
    // found is set with entry 0, so the next title search starts at the first bookmark of the
    // released list.
    m_position = {row, 0, true};
}

void BookmarkCollectionEditor::itemClicked(int row)
{
    if (row >= 0 && row < m_entries.size())
        m_lastItem = row;
}

void BookmarkCollectionEditor::entryReleased(int row)
{
    if (row < 0 || row >= m_entries.size())
        return;
    m_lastItem = row;
    // The search resumes at this bookmark itself, because search starts from m_position.entry when
    // found is set.
    m_position = {m_shown, row, true};
}

// --- Making the shown list the registration list

void BookmarkCollectionEditor::okPressed()
{
    // Enter needs exactly one selected list and a shown list; it replaces the registration list
    // and asks for the layout to be saved.
    if (selectedLists().size() != 1 || m_shown < 0) {
        m_services.beeper.beep();
        return;
    }
    makeCurrent(false, true);
}

void BookmarkCollectionEditor::listDoubleClicked()
{
    if (selectedLists().size() > 1) {
        m_services.prompter.message(texts::switchOneOnly());
        return;
    }
    makeCurrent(false, false);
}

void BookmarkCollectionEditor::switchChosen()
{
    if (selectedLists().size() > 1) {
        m_services.prompter.message(texts::switchOneOnly());
        return;
    }
    // Unlike a double-click, this switch keeps the previous registration list.
    makeCurrent(true, false);
}

void BookmarkCollectionEditor::makeCurrent(bool keepPrevious, bool saveLayout)
{
    if (m_shown < 0 || m_shown >= m_collection.count()) {
        m_services.beeper.beep();
        return;
    }
    // The index is copied before closeRequested is emitted, so the list made current is the one
    // checked above.
    const int list = m_shown;
    Q_EMIT closeRequested(saveLayout);
    m_registrations.makeListCurrent(list, keepPrevious);
}

// --- Bookmarks of the shown list

void BookmarkCollectionEditor::guideToSiteChosen()
{
    if (m_lastItem < 0 || m_lastItem >= m_entries.size()) {
        m_services.beeper.beep();
        return;
    }
    // The address is copied before the close request, so the site request carries the bookmark
    // checked above.
    const QString address = m_entries.at(m_lastItem).address;
    Q_EMIT closeRequested(false);
    Q_EMIT siteRequested(address);
}

void BookmarkCollectionEditor::desktopShortcutsChosen()
{
    QList<InternetShortcut::Target> targets;
    for (int row : selectedEntries()) {
        if (row >= 0 && row < m_entries.size())
            targets.append({m_entries.at(row).title, m_entries.at(row).address});
    }
    // Rows outside the cached bookmarks are skipped; if none remain there is nothing to write.
    if (targets.isEmpty()) {
        m_services.beeper.beep();
        return;
    }
    InternetShortcut(m_services).writeAll(targets);
}

void BookmarkCollectionEditor::editEntryChosen()
{
    const QList<int> &selected = selectedEntries();
    // Renaming needs one selected bookmark that is also the focused row.
    const bool one = selected.size() == 1 && selected.first() == entryFocus();
    if (!one || m_lastItem < 0 || m_lastItem >= m_entries.size()) {
        m_services.beeper.beep();
        return;
    }
    if (refuseUnreadableShown())
        return;
    Q_EMIT renameEntryRequested(m_shown, m_lastItem);
}

void BookmarkCollectionEditor::moveOrCopyChosen()
{
    if (selectedLists().isEmpty()) {
        m_services.prompter.message(texts::nothingToMoveOrCopy());
        return;
    }
    BookmarkMoveRequest request;
    request.source = BookmarkMoveRequest::Source::BookmarkList;
    request.sourceList = m_shown;
    request.sourceName = m_collection.name(m_shown);
    // positions and entries are filled in the same order, so positions[i] is where entries[i]
    // stands in the source list.
    for (int row : selectedEntries()) {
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

bool BookmarkCollectionEditor::moveItemsStep(Move move)
{
    const QList<int> &selected = selectedEntries();
    // The selection check comes first; the collection's own move can still return nothing, which
    // also beeps.
    if (!selectionMayMove(selected, static_cast<int>(m_entries.size()), move)) {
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
    showChangedList();
    // The moved bookmarks stay selected at their new positions, the first of them focused.
    selectItems(*moved, moved->first());
    return true;
}

void BookmarkCollectionEditor::moveEntries(Move move)
{
    moveItemsStep(move);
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
    showChangedList();
    // The last bookmark is cleared because sorting changed which bookmark each row holds.
    m_lastItem = -1;
}

void BookmarkCollectionEditor::removeEntries()
{
    if (selectedEntries().isEmpty()) {
        m_services.beeper.beep();
        return;
    }
    if (refuseUnreadableShown())
        return;
    m_collection.removeEntries(m_shown, selectedEntries());
    showChangedList();
    m_lastItem = -1;
}

// --- Lists

void BookmarkCollectionEditor::editListChosen()
{
    if (selectedLists().size() >= 2 || m_shown < 0) {
        m_services.beeper.beep();
        return;
    }
    if (refuseUnreadableShown())
        return;
    Q_EMIT editListRequested(m_shown);
}

void BookmarkCollectionEditor::sortLists()
{
    // The shown list is remembered by its line text because sorting changes its index; indexOf
    // finds it again afterwards.
    const QString shownLine = m_shown < 0 ? QString() : m_collection.line(m_shown);
    m_collection.sortByName(m_sortDirection);
    showNames();
    // Nothing is selected afterwards; the bookmarks shown stay those of the same list.
    selectLists({}, -1);
    if (m_shown >= 0)
        m_shown = static_cast<int>(m_collection.lines().indexOf(shownLine));
}

// --- After the dialogs

void BookmarkCollectionEditor::entryRenamed(int list, int entry)
{
    showNames();
    selectLists({list}, list);
    showList(list);
    // The renamed bookmark is selected again only if its position is still inside the reloaded
    // list.
    if (entry >= 0 && entry < m_entries.size()) {
        m_lastItem = entry;
        selectItems({entry}, entry);
    }
}

void BookmarkCollectionEditor::entriesMovedOrCopied(const BookmarkMoveRequest &request, bool moved)
{
    const int shown = m_shown;
    showNames();
    // With no list shown, only the names are redrawn.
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
    // found false makes the next search start at the first bookmark of the first list.
    m_position = {0, 0, false};
}

void BookmarkCollectionEditor::searchChosen(const QString &text)
{
    m_history.add(text);
    showHistory();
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
    // The search resumes at m_position.list; within that list it starts at m_position.entry only
    // when found is set, in later lists at the first bookmark.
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
            // The position moves past the hit: with 5 bookmarks in list 2, a hit on entry 4 leaves
            // {3, 0, true} and a hit on entry 1 leaves {2, 2, true}.
            m_position = {last ? list + 1 : list, last ? 0 : entry + 1, true};
            return;
        }
    }
    // No hit up to the last list: beep, and the next search starts over from the top.
    m_services.beeper.beep();
    resetSearch();
}

void BookmarkCollectionEditor::showFound(int list, int entry)
{
    // Both selections are cleared before the list is shown, so no old selection carries over to
    // the found bookmark.
    selectLists({}, -1);
    selectItems({}, -1);
    showList(list);
    selectLists({list}, list);
    m_lastItem = entry;
    selectItems({entry}, entry);
}

void BookmarkCollectionEditor::searchListName(const QString &text)
{
    // Name search shares the list position with the title search but moves only that field; the
    // next name search starts after the matched list.
    for (int list = std::max(0, m_position.list); list < m_collection.count(); ++list) {
        if (!m_collection.name(list).contains(text, Qt::CaseSensitive))
            continue;
        selectItems({}, -1);
        showList(list);
        selectLists({list}, list);
        m_position.list = list + 1;
        return;
    }
    m_services.beeper.beep();
    resetSearch();
}

} // namespace kaede
