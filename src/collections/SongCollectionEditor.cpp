#include "collections/SongCollectionEditor.h"

#include "collections/CollectionsTexts.h"
#include "collections/CurrentSongList.h"
#include "collections/SongCollection.h"
#include "platform/NameSortDirection.h"
#include "platform/PathNames.h"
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

QStringList displayNames(const QStringList &paths)
{
    QStringList names;
    names.reserve(paths.size());
    for (const QString &path : paths)
        names.append(PathNames::baseName(path));
    return names;
}

} // namespace

SongCollectionEditor::SongCollectionEditor(const Context &context, QObject *parent)
    : QObject(parent), m_collection(context.collection), m_search(context.search),
      m_history(context.history), m_songList(context.songList),
      m_sortDirection(context.sortDirection), m_services(context.services)
{
    connect(&m_search, &SongFileSearch::finished, this, &SongCollectionEditor::searchFinished);
}

// --- Opening and closing

void SongCollectionEditor::open()
{
    m_changed = false;
    m_history.load();
    Q_EMIT historyShown(m_history.entries(), m_history.text());
    m_sortDirection.setAscending();
    m_search.resetForWindow();
    m_search.state().exhausted = false;
    showNames();
    clearShownList();
    if (m_collection.isEmpty())
        return;
    selectLists({0}, 0);
    showList(0, false);
}

void SongCollectionEditor::closing(const QString &boxText)
{
    if (m_songList.isPreviewing())
        m_songList.stopPreview();
    m_history.save(boxText);
    m_search.cancel();
}

// --- Showing

void SongCollectionEditor::showNames()
{
    Q_EMIT namesShown(m_collection.names(), texts::countText(m_collection.count()));
    m_listSelection.clear();
    m_listFocus = -1;
}

void SongCollectionEditor::selectLists(const QList<int> &rows, int focus)
{
    m_listSelection = sortedUnique(rows);
    m_listFocus = focus;
    Q_EMIT listSelectionShown(m_listSelection, focus);
}

void SongCollectionEditor::showList(int list, bool bySearch)
{
    m_shown = list;
    if (!bySearch) {
        // A search that shows its result keeps its own place and what it has run out of.
        SongFileSearch::State &state = m_search.state();
        state.exhausted = false;
        state.list = list;
        state.song = -1;
    }
    redisplaySongs();
}

void SongCollectionEditor::redisplaySongs()
{
    m_songs = m_collection.songs(m_shown);
    m_songSelection.clear();
    m_songFocus = -1;
    Q_EMIT songsShown(displayNames(m_songs), texts::countText(static_cast<int>(m_songs.size())),
                      m_collection.comment(m_shown));
}

void SongCollectionEditor::clearShownList()
{
    m_shown = -1;
    m_songs.clear();
    m_songSelection.clear();
    m_songFocus = -1;
    m_lastSong = -1;
    Q_EMIT songsShown({}, QString(), QString());
}

void SongCollectionEditor::selectSongs(const QList<int> &rows, int focus)
{
    m_songSelection = sortedUnique(rows);
    m_songFocus = focus;
    Q_EMIT songSelectionShown(m_songSelection, focus);
}

// --- What the user did

void SongCollectionEditor::setListSelection(QList<int> rows)
{
    m_listSelection = sortedUnique(std::move(rows));
}

void SongCollectionEditor::setSongSelection(QList<int> rows)
{
    m_songSelection = sortedUnique(std::move(rows));
}

void SongCollectionEditor::listClicked(int row)
{
    if (row < 0 || row >= m_collection.count()) {
        m_services.beeper.beep();
        return;
    }
    showList(row, false);
}

void SongCollectionEditor::songClicked(int row)
{
    m_search.state().exhausted = false;
    m_lastSong = row;
    if (m_shown == m_search.state().list)
        m_search.state().song = row;
}

// --- Making a saved list current

bool SongCollectionEditor::confirmReplacing()
{
    if (m_changed && m_services.prompter.askYesNo(texts::closeWithoutReplacing())) {
        Q_EMIT closeRequested(false);
        return false;
    }
    return true;
}

void SongCollectionEditor::okPressed()
{
    if (m_listFocus < 0 || m_shown < 0) {
        m_services.beeper.beep();
        return;
    }
    if (!confirmReplacing())
        return;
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
    if (m_listSelection.isEmpty()) {
        m_services.beeper.beep();
        return;
    }
    if (m_listSelection.size() > 1) {
        m_services.prompter.message(texts::makeCurrentOneOnly());
        return;
    }
    if (!confirmReplacing())
        return;
    makeCurrent(m_listSelection.first(), takePrevious);
}

void SongCollectionEditor::makeCurrent(int list, bool takePrevious)
{
    // The copy is taken only when the list really changes, so that a refused command does not
    // throw away the list the user could go back to.
    if (takePrevious)
        m_songList.takePrevious();
    m_songList.replaceAndPlay(m_collection.songs(list));
    Q_EMIT closeRequested(true);
    Q_EMIT songListPaneRequested();
}

void SongCollectionEditor::cancelPressed()
{
    Q_EMIT closeRequested(false);
}

// --- Songs of the shown list

QStringList SongCollectionEditor::selectedSongPaths() const
{
    QStringList paths;
    for (int row : m_songSelection) {
        if (row >= 0 && row < m_songs.size())
            paths.append(m_songs.at(row));
    }
    return paths;
}

void SongCollectionEditor::playChosen()
{
    if (m_songSelection.size() != 1) {
        m_services.prompter.message(texts::previewOneOnly());
        return;
    }
    m_songList.preview(m_songs.value(m_songSelection.first()));
}

void SongCollectionEditor::songDoubleClicked()
{
    if (m_songFocus < 0 || m_songFocus >= m_songs.size())
        return;
    m_songList.preview(m_songs.at(m_songFocus));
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
    m_songList.takePrevious();
    const int notAdded = m_songList.append(paths);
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
    m_services.clipboard.setText(displayNames(paths).join(QStringLiteral("\r\n")));
}

void SongCollectionEditor::moveOrCopyChosen()
{
    const QStringList paths = selectedSongPaths();
    if (paths.isEmpty()) {
        m_services.beeper.beep();
        return;
    }
    if (m_collection.count() == 1) {
        m_services.prompter.message(texts::cannotMoveWithOneList());
        return;
    }
    SongMoveRequest request;
    request.source = SongMoveRequest::Source::SavedList;
    request.sourceList = m_shown;
    request.positions = m_songSelection;
    request.sourceName = m_collection.name(m_shown);
    request.paths = paths;
    request.names = displayNames(paths);
    Q_EMIT moveOrCopyRequested(request);
}

bool SongCollectionEditor::refuseUnreadableShown()
{
    if (m_collection.isReadable(m_shown))
        return false;
    m_services.prompter.message(texts::unreadableListUnchangeable());
    return true;
}

bool SongCollectionEditor::moveSongsStep(Move move)
{
    const int count = static_cast<int>(m_songs.size());
    const QList<int> &selected = m_songSelection;
    bool allowed = count > 1 && !selected.isEmpty();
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
    const auto moved = m_collection.moveSongs(m_shown, move, selected);
    if (!moved) {
        m_services.beeper.beep();
        return false;
    }
    redisplaySongs();
    selectSongs(*moved, moved->first());
    return true;
}

void SongCollectionEditor::moveSongs(Move move)
{
    moveSongsStep(move);
}

void SongCollectionEditor::sortSongs()
{
    if (m_songs.size() < 2 || m_songFocus < 0) {
        m_services.beeper.beep();
        return;
    }
    if (refuseUnreadableShown())
        return;
    const QString lastPath = m_songs.value(m_lastSong);
    m_collection.sortSongs(m_shown, m_sortDirection);
    redisplaySongs();
    const int row = static_cast<int>(m_songs.indexOf(lastPath));
    if (row >= 0) {
        m_lastSong = row;
        selectSongs({row}, row);
    }
}

void SongCollectionEditor::removeSongs()
{
    if (m_songs.isEmpty() || m_songSelection.isEmpty()) {
        m_services.beeper.beep();
        return;
    }
    if (refuseUnreadableShown())
        return;
    m_collection.removeSongs(m_shown, m_songSelection);
    redisplaySongs();
}

// --- Lists

bool SongCollectionEditor::moveListsStep(Move move)
{
    const int count = m_collection.count();
    const QList<int> &selected = m_listSelection;
    bool allowed = !selected.isEmpty();
    if (move == Move::ToTop || move == Move::UpOne)
        allowed = allowed && count > 1;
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

void SongCollectionEditor::moveLists(Move move)
{
    moveListsStep(move);
}

void SongCollectionEditor::sortLists()
{
    if (m_collection.count() < 2) {
        m_services.beeper.beep();
        return;
    }
    const QString shownName = m_collection.name(m_shown);
    m_collection.sortByName(m_sortDirection);
    showNames();
    const int list = static_cast<int>(m_collection.names().indexOf(shownName));
    if (m_shown < 0 || list < 0)
        return;
    selectLists({list}, list);
    showList(list, false);
}

void SongCollectionEditor::afterListsRemoved(const QList<bool> &removed)
{
    showNames();
    selectLists({}, -1);
    if (m_shown < 0 || removed.value(m_shown)) {
        clearShownList();
        return;
    }
    m_shown -= static_cast<int>(std::count(removed.begin(), removed.begin() + m_shown, true));
}

void SongCollectionEditor::removeLists()
{
    if (m_collection.isEmpty() || m_listSelection.isEmpty()) {
        m_services.beeper.beep();
        return;
    }
    QList<bool> removed(m_collection.count(), false);
    for (int row : m_listSelection) {
        if (row >= 0 && row < removed.size())
            removed[row] = true;
    }
    m_collection.removeLists(m_listSelection);
    afterListsRemoved(removed);
}

void SongCollectionEditor::removeAboutHalf()
{
    const int count = m_collection.count();
    if (count <= 2) {
        m_services.beeper.beep();
        return;
    }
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
    selectLists({}, -1);
    clearShownList();
}

void SongCollectionEditor::editChosen()
{
    if (m_listSelection.isEmpty()) {
        m_services.beeper.beep();
        return;
    }
    if (m_listSelection.size() > 1) {
        m_services.prompter.message(texts::editOneOnly());
        return;
    }
    if (!m_collection.isReadable(m_listSelection.first())) {
        m_services.prompter.message(texts::unreadableListUnchangeable());
        return;
    }
    Q_EMIT editRequested(m_listSelection.first());
}

void SongCollectionEditor::newListChosen()
{
    Q_EMIT newListRequested();
}

void SongCollectionEditor::arrowReleased(Arrow arrow)
{
    switch (arrow) {
    case ListsUp:
        moveListsStep(Move::UpOne);
        break;
    case ListsDown:
        moveListsStep(Move::DownOne);
        break;
    case SongsUp:
        moveSongsStep(Move::UpOne);
        break;
    case SongsDown:
        moveSongsStep(Move::DownOne);
        break;
    }
}

void SongCollectionEditor::arrowDoubleClicked(Arrow arrow)
{
    for (int step = 0; step < kDoubleClickSteps; ++step)
        arrowReleased(arrow);
}

// --- After the dialogs

void SongCollectionEditor::listInserted()
{
    // The new list came in at the top: the shown one is one further down.
    const int shown = m_shown < 0 ? -1 : m_shown + 1;
    showNames();
    selectLists({}, -1);
    m_shown = shown;
}

void SongCollectionEditor::listEdited(int list)
{
    showNames();
    selectLists({list}, list);
    if (list == m_shown)
        redisplaySongs();
}

void SongCollectionEditor::songsMovedOrCopied(const SongMoveRequest &request)
{
    Q_UNUSED(request);
    if (m_shown >= 0)
        redisplaySongs();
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
    selectLists({}, -1);
    selectSongs({}, -1);
    if (outcome.list >= 0 && outcome.list < m_collection.count()) {
        selectLists({outcome.list}, outcome.list);
        showList(outcome.list, true);
        if (outcome.song >= 0 && outcome.song < m_songs.size())
            selectSongs({outcome.song}, outcome.song);
    }
    m_history.add(outcome.text);
    Q_EMIT historyShown(m_history.entries(), m_history.text());
}

void SongCollectionEditor::searchListName(const QString &text)
{
    const std::optional<int> list = m_search.findListName(text);
    if (!list)
        return;
    selectSongs({}, -1);
    selectLists({*list}, *list);
    showList(*list, true);
}

void SongCollectionEditor::removeHistoryEntry(const QString &boxText)
{
    m_history.removeOne(boxText);
    Q_EMIT historyShown(m_history.entries(), m_history.text());
}

void SongCollectionEditor::removeAllHistory()
{
    m_history.removeAll();
    Q_EMIT historyShown(m_history.entries(), m_history.text());
}

// --- Menus

bool SongCollectionEditor::offersListMenu()
{
    if (m_listFocus < 0 || m_listFocus >= m_collection.count()) {
        m_services.beeper.beep();
        return false;
    }
    return true;
}

bool SongCollectionEditor::offersSongMenu() const
{
    return m_songFocus >= 0 && m_songFocus < m_songs.size();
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
