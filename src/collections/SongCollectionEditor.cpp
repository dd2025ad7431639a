/*
 * Implements the song collection window's commands on top of CollectionEditor. loadItems caches
 * the shown list's full paths in m_songs and displays only their base names, so a row number in
 * the song box is also an index into m_songs. Every command checks its own preconditions and beeps
 * or shows a message when it refuses. Making a saved list current hands its songs to
 * CurrentSongList, then asks for the window to close and the song list pane to appear. Searching
 * runs in SongFileSearch, whose state (list, song, exhausted) is reset as the user clicks.
 * m_changed records copies into the current song list, so that a later replacement first asks for
 * confirmation.
 */
#include "collections/SongCollectionEditor.h"

#include "collections/CollectionsTexts.h"
#include "collections/CurrentSongList.h"
#include "collections/SongCollection.h"
#include "platform/NameSortDirection.h"
#include "platform/PathNames.h"
#include "platform/Services.h"
#include "settings/SearchHistory.h"

namespace kaede {

namespace texts = collectionsTexts;
using SelectionMoves::Move;

namespace {

QStringList displayNames(const QStringList &paths)
{
    QStringList names;
    names.reserve(paths.size());
    // Only the base names are shown; the full paths stay in m_songs for the commands.
    for (const QString &path : paths)
        names.append(PathNames::baseName(path));
    return names;
}

} // namespace

SongCollectionEditor::SongCollectionEditor(const Context &context, QObject *parent)
    : CollectionEditor(
          {context.collection, context.history, context.sortDirection, context.services}, parent),
      m_collection(context.collection), m_search(context.search), m_songList(context.songList)
{
    // Search results arrive asynchronously through finished and are handled in searchFinished.
    connect(&m_search, &SongFileSearch::finished, this, &SongCollectionEditor::searchFinished);
}

// --- Opening and closing

void SongCollectionEditor::resetForOpening()
{
    // Each opening starts with no recorded copies and a fresh search, so nothing carries over from
    // the previous window.
    m_changed = false;
    m_search.resetForWindow();
    m_search.state().exhausted = false;
}

void SongCollectionEditor::closing(const QString &boxText)
{
    // A preview is stopped only if one is playing.
    if (m_songList.isPreviewing())
        m_songList.stopPreview();
    m_history.save(boxText);
    m_search.cancel();
}

// --- Showing

void SongCollectionEditor::showList(int list)
{
    // A list the user picks restarts the search at that list, before its first song (-1), with
    // nothing marked as run out.
    SongFileSearch::State &state = m_search.state();
    state.exhausted = false;
    state.list = list;
    state.song = -1;
    CollectionEditor::showList(list);
}

// A search that shows its result keeps its own place and what it has run out of.
void SongCollectionEditor::showFoundList(int list)
{
    // Calls the base directly, bypassing the override above, so the search state set by the search
    // is left alone.
    CollectionEditor::showList(list);
}

QStringList SongCollectionEditor::loadItems(int list)
{
    // m_songs is reloaded every time a list is shown, and every song command reads it.
    m_songs = m_collection.songs(list);
    return displayNames(m_songs);
}

// --- What the user did

void SongCollectionEditor::listClicked(int row)
{
    if (row < 0 || row >= m_collection.count()) {
        m_services.beeper.beep();
        return;
    }
    showList(row);
}

void SongCollectionEditor::itemClicked(int row)
{
    // The search continues from this song only when the shown list is the one the search state
    // points at.
    m_search.state().exhausted = false;
    m_lastItem = row;
    if (m_shown == m_search.state().list)
        m_search.state().song = row;
}

// --- Making a saved list current

bool SongCollectionEditor::confirmReplacing()
{
    // Yes means the user would rather close without replacing: closeRequested(false) is emitted
    // and the command stops. No, or nothing copied yet, lets the replacement go ahead.
    if (m_changed && m_services.prompter.askYesNo(texts::closeWithoutReplacing())) {
        Q_EMIT closeRequested(false);
        return false;
    }
    return true;
}

void SongCollectionEditor::okPressed()
{
    if (listFocus() < 0 || m_shown < 0) {
        m_services.beeper.beep();
        return;
    }
    if (!confirmReplacing())
        return;
    // The empty-list check comes after the confirmation, and m_songs holds the shown list's songs
    // at this point.
    if (m_songs.isEmpty()) {
        m_services.prompter.message(texts::emptyListNotSelectable());
        return;
    }
    makeCurrent(m_shown, false);
}

void SongCollectionEditor::listDoubleClicked()
{
    makeCurrentFromSelection(false);
}

void SongCollectionEditor::makeCurrentChosen()
{
    makeCurrentFromSelection(true);
}

void SongCollectionEditor::makeCurrentFromSelection(bool takePrevious)
{
    const QList<int> &selected = selectedLists();
    if (selected.isEmpty()) {
        m_services.beeper.beep();
        return;
    }
    // Exactly one list can become current, so a multiple selection gets a message instead of a
    // beep.
    if (selected.size() > 1) {
        m_services.prompter.message(texts::makeCurrentOneOnly());
        return;
    }
    if (!confirmReplacing())
        return;
    makeCurrent(selected.first(), takePrevious);
}

void SongCollectionEditor::makeCurrent(int list, bool takePrevious)
{
    // The copy is taken only when the list really changes, so that a refused command does not
    // throw away the list the user could go back to.
    if (takePrevious)
        m_songList.takePrevious();
    m_songList.replaceAndPlay(m_collection.songs(list));
    // The window is asked to close first, then the song list pane is requested.
    Q_EMIT closeRequested(true);
    Q_EMIT songListPaneRequested();
}

// --- Songs of the shown list

QStringList SongCollectionEditor::selectedSongPaths() const
{
    QStringList paths;
    for (int row : selectedItems()) {
        // Rows outside m_songs are skipped, so a stale selection yields fewer paths instead of
        // failing.
        if (row >= 0 && row < m_songs.size())
            paths.append(m_songs.at(row));
    }
    return paths;
}

void SongCollectionEditor::playChosen()
{
    if (selectedItems().size() != 1) {
        m_services.prompter.message(texts::previewOneOnly());
        return;
    }
    // QList::value gives an empty string for a row outside m_songs.
    m_songList.preview(m_songs.value(selectedItems().first()));
}

void SongCollectionEditor::songDoubleClicked()
{
    const int focus = songFocus();
    if (focus < 0 || focus >= m_songs.size())
        return;
    m_songList.preview(m_songs.at(focus));
}

void SongCollectionEditor::stopChosen()
{
    m_songList.stopPreview();
}

void SongCollectionEditor::copyToSongList()
{
    const QStringList paths = selectedSongPaths();
    if (paths.isEmpty()) {
        m_services.beeper.beep();
        return;
    }
    // The current song list is saved before appending, so the user can go back to it.
    m_songList.takePrevious();
    const int notAdded = m_songList.append(paths);
    // A positive count of paths that were not added is reported in a message; the rest stay
    // appended.
    if (notAdded > 0)
        m_services.prompter.message(texts::songListFull(notAdded));
    m_changed = true;
}

void SongCollectionEditor::copyFileNames()
{
    const QStringList paths = selectedSongPaths();
    if (paths.isEmpty()) {
        m_services.beeper.beep();
        return;
    }
    m_services.clipboard.clear();
    // The clipboard receives the base names, one per line, separated by CRLF.
    m_services.clipboard.setText(displayNames(paths).join(QStringLiteral("\r\n")));
}

void SongCollectionEditor::moveOrCopyChosen()
{
    const QStringList paths = selectedSongPaths();
    if (paths.isEmpty()) {
        m_services.beeper.beep();
        return;
    }
    // With only one list there is nowhere to move songs to.
    if (m_collection.count() == 1) {
        m_services.prompter.message(texts::cannotMoveWithOneList());
        return;
    }
    // The request carries both the full paths and the display names of the chosen songs, plus the
    // source list's index and name, for the dialog.
    SongMoveRequest request;
    request.source = SongMoveRequest::Source::SavedList;
    request.sourceList = m_shown;
    request.positions = selectedItems();
    request.sourceName = m_collection.name(m_shown);
    request.paths = paths;
    request.names = displayNames(paths);
    Q_EMIT moveOrCopyRequested(request);
}

bool SongCollectionEditor::moveItemsStep(Move move)
{
    const int count = static_cast<int>(m_songs.size());
    const QList<int> &selected = selectedItems();
    // Cheap checks come first (fewer than two songs, or a selection that cannot move), then
    // readability, then the collection's own refusal.
    if (count < 2 || !selectionMayMove(selected, count, move)) {
        m_services.beeper.beep();
        return false;
    }
    if (refuseUnreadableShown())
        return false;
    const auto moved = m_collection.moveSongs(m_shown, move, selected);
    if (!moved) {
        m_services.beeper.beep();
        return false;
    }
    redisplayItems();
    // The moved songs are selected again, with focus on the first of them.
    selectItems(*moved, moved->first());
    return true;
}

void SongCollectionEditor::moveSongs(Move move)
{
    moveItemsStep(move);
}

void SongCollectionEditor::sortSongs()
{
    if (m_songs.size() < 2 || songFocus() < 0) {
        m_services.beeper.beep();
        return;
    }
    if (refuseUnreadableShown())
        return;
    // The last clicked song's path is noted before sorting so the same song can be found again
    // afterwards; with duplicate paths, indexOf finds the first one.
    const QString lastPath = m_songs.value(m_lastItem);
    m_collection.sortSongs(m_shown, m_sortDirection);
    redisplayItems();
    const int row = static_cast<int>(m_songs.indexOf(lastPath));
    if (row >= 0) {
        m_lastItem = row;
        selectItems({row}, row);
    }
}

void SongCollectionEditor::removeSongs()
{
    if (m_songs.isEmpty() || selectedItems().isEmpty()) {
        m_services.beeper.beep();
        return;
    }
    if (refuseUnreadableShown())
        return;
    m_collection.removeSongs(m_shown, selectedItems());
    redisplayItems();
}

// --- Lists

bool SongCollectionEditor::listsMayMove(Move move) const
{
    // Moves upward need at least two lists; other moves are left to the base rule alone.
    const bool upward = move == Move::ToTop || move == Move::UpOne;
    return (!upward || m_collection.count() > 1) && CollectionEditor::listsMayMove(move);
}

bool SongCollectionEditor::listsMayBeRemoved() const
{
    return !m_collection.isEmpty() && CollectionEditor::listsMayBeRemoved();
}

void SongCollectionEditor::sortLists()
{
    if (m_collection.count() < 2) {
        m_services.beeper.beep();
        return;
    }
    // After sorting, the shown list is found again by name; with duplicate names the first match
    // wins.
    const QString shownName = m_collection.name(m_shown);
    m_collection.sortByName(m_sortDirection);
    showNames();
    const int list = static_cast<int>(m_collection.names().indexOf(shownName));
    if (m_shown < 0 || list < 0)
        return;
    selectLists({list}, list);
    showList(list);
}

void SongCollectionEditor::removeAboutHalf()
{
    const int count = m_collection.count();
    // Two lists or fewer are refused; with three, the top two are kept.
    if (count <= 2) {
        m_services.beeper.beep();
        return;
    }
    // The mask mirrors keptByHalfRemoval: with 5 lists, 3 are kept, so it reads {false, false,
    // false, true, true} for afterListsRemoved.
    QList<bool> removed(count, true);
    const int kept = SongCollection::keptByHalfRemoval(count);
    for (int i = 0; i < kept; ++i)
        removed[i] = false;
    m_collection.removeAboutHalf();
    afterListsRemoved(removed);
}

void SongCollectionEditor::removeAll()
{
    if (m_collection.isEmpty()) {
        m_services.beeper.beep();
        return;
    }
    m_collection.removeAll();
    showNames();
    // All selections and the shown list are cleared, because no list is left to point at.
    selectLists({}, -1);
    clearShownList();
}

void SongCollectionEditor::editChosen()
{
    const QList<int> &selected = selectedLists();
    if (selected.isEmpty()) {
        m_services.beeper.beep();
        return;
    }
    if (selected.size() > 1) {
        m_services.prompter.message(texts::editOneOnly());
        return;
    }
    // Unreadable lists cannot be edited, so they get a message instead of the edit dialog.
    if (!m_collection.isReadable(selected.first())) {
        m_services.prompter.message(texts::unreadableListUnchangeable());
        return;
    }
    Q_EMIT editRequested(selected.first());
}

// --- After the dialogs

void SongCollectionEditor::songsMovedOrCopied(const SongMoveRequest &request)
{
    Q_UNUSED(request);
    // The shown list is reloaded, because the dialog may have changed its songs.
    if (m_shown >= 0)
        redisplayItems();
}

// --- Search

void SongCollectionEditor::search(SongFileSearch::Command command, const QString &text)
{
    m_search.request(command, text);
}

void SongCollectionEditor::searchFinished(const SongFileSearch::Outcome &outcome)
{
    if (!outcome.show)
        return;
    // Both selections are cleared before the found list is shown.
    selectLists({}, -1);
    selectItems({}, -1);
    if (outcome.list >= 0 && outcome.list < m_collection.count()) {
        selectLists({outcome.list}, outcome.list);
        showFoundList(outcome.list);
        // Checked against m_songs only after showFoundList has reloaded them for the found list.
        if (outcome.song >= 0 && outcome.song < m_songs.size())
            selectItems({outcome.song}, outcome.song);
    }
    // The search text goes into the history even when the result names no valid list.
    m_history.add(outcome.text);
    showHistory();
}

void SongCollectionEditor::searchListName(const QString &text)
{
    const std::optional<int> list = m_search.findListName(text);
    if (!list)
        return;
    selectItems({}, -1);
    selectLists({*list}, *list);
    showFoundList(*list);
}

// --- Menus

bool SongCollectionEditor::offersListMenu()
{
    // A focused row outside the collection gets a beep and no menu.
    if (listFocus() < 0 || listFocus() >= m_collection.count()) {
        m_services.beeper.beep();
        return false;
    }
    return true;
}

bool SongCollectionEditor::offersSongMenu() const
{
    return songFocus() >= 0 && songFocus() < m_songs.size();
}

bool SongCollectionEditor::offersSearchMenu(const QString &boxText)
{
    if (boxText.isEmpty() || m_collection.isEmpty()) {
        m_services.beeper.beep();
        return false;
    }
    return true;
}

} // namespace kaede
