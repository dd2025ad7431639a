/*
 * Holds the song list's paths together with a sorted selection, a focus row and the current song,
 * and turns editing commands into new path orders. Each edit ends in finishEdit: refresh emits all
 * row texts and clears the selection, the list is saved, the chosen rows are selected and emitted,
 * and the current index is found again by path. A command that cannot act beeps instead. Views
 * report their selection through setSelectionFromView, which emits nothing.
 */
#include "player/SongList.h"

#include "platform/NameSortDirection.h"
#include "platform/Services.h"
#include "player/PlayerTexts.h"
#include "player/SongPath.h"
#include "settings/SettingsFolder.h"

#include <QSet>

#include <algorithm>
#include <vector>

namespace kaede {

SongList::SongList(SettingsFolder &settings, const LastRunFile::Values &options,
                   NameSortDirection &sortDirection, Beeper &beeper, Clipboard &clipboard,
                   QObject *parent)
    : QObject(parent), m_settings(settings), m_options(options), m_sortDirection(sortDirection),
      m_beeper(beeper), m_clipboard(clipboard)
{
}

QString SongList::pathAt(int row) const
{
    return row >= 0 && row < count() ? m_paths.at(row) : QString();
}

void SongList::setPaths(const QStringList &paths)
{
    // Rows past kMaxSongs are dropped, and selected rows that no longer exist are removed while
    // the selection stays sorted.
    m_paths = paths.mid(0, kMaxSongs);
    m_selection.removeIf([this](int row) { return row >= count(); });
}

bool SongList::append(const QString &path)
{
    // A full list refuses the song, and the caller learns this from false.
    if (count() >= kMaxSongs)
        return false;
    m_paths.append(path);
    return true;
}

// --- Selection

bool SongList::isSelected(int row) const
{
    // The binary search needs m_selection sorted and free of duplicates, which every change of
    // m_selection keeps.
    return std::binary_search(m_selection.cbegin(), m_selection.cend(), row);
}

void SongList::setSelectionFromView(QList<int> rows)
{
    // Sorts and drops duplicates, with no range check and no signal.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    m_selection = std::move(rows);
}

void SongList::select(QList<int> rows)
{
    // Out-of-range rows are dropped before sorting, and the signal carries the cleaned selection:
    // on three rows, {5, -1, 2, 2} emits {2}.
    rows.removeIf([this](int row) { return row < 0 || row >= count(); });
    setSelectionFromView(std::move(rows));
    Q_EMIT selectionSet(m_selection);
}

void SongList::selectOnly(int row)
{
    select({row});
}

void SongList::clearSelection()
{
    select({});
}

void SongList::setFocusRowAndShow(int row)
{
    // A row outside the list means no focus (-1); the signal is sent either way.
    m_focusRow = row >= 0 && row < count() ? row : -1;
    Q_EMIT focusRowSet(m_focusRow);
}

QList<bool> SongList::selectionMask() const
{
    QList<bool> mask(count(), false);
    // Relies on every selected row being in range, as select and setPaths keep it.
    for (int row : m_selection)
        mask[row] = true;
    return mask;
}

QList<int> SongList::rowRange(int first, int count)
{
    QList<int> rows;
    rows.reserve(count);
    for (int i = 0; i < count; ++i)
        rows.append(first + i);
    return rows;
}

// --- File and display

void SongList::load()
{
    const LineFile file = m_settings.load(playerTexts::songListFileName());
    if (file.isNew())
        return;
    setPaths(file.content());
    refresh();
}

bool SongList::save()
{
    LineFile file;
    file.setContent(m_paths);
    return m_settings.save(playerTexts::songListFileName(), file);
}

QString SongList::rowText(int row) const
{
    return SongPath::rowText(pathAt(row), m_options.showFolderNames);
}

QStringList SongList::rowTexts() const
{
    QStringList texts;
    texts.reserve(m_paths.size());
    for (const QString &path : m_paths)
        texts.append(SongPath::rowText(path, m_options.showFolderNames));
    return texts;
}

void SongList::refresh()
{
    // Focus goes to the last row holding the current song's path, else to row 0, or to -1 for an
    // empty list; the selection is cleared before rowsReset.
    int focus = isEmpty() ? -1 : 0;
    if (!m_currentPath.isEmpty()) {
        const qsizetype last = m_paths.lastIndexOf(m_currentPath);
        if (last >= 0)
            focus = static_cast<int>(last);
    }
    m_focusRow = focus;
    m_selection.clear();
    Q_EMIT rowsReset(rowTexts(), m_focusRow);
}

void SongList::relocateCurrent()
{
    if (isEmpty() || m_currentPath.isEmpty())
        return;
    const qsizetype first = m_paths.indexOf(m_currentPath);
    // Unlike refresh, which uses the last match, this takes the first row with the current path; a
    // path no longer in the list sets the index to count(), one past the end.
    m_currentIndex = first >= 0 ? static_cast<int>(first) : count();
}

void SongList::refreshKeepingSelection()
{
    // Copied before refresh clears it; select then drops rows that no longer exist.
    const QList<int> selected = m_selection;
    refresh();
    select(selected);
}

void SongList::finishEdit(const QList<int> &rowsToSelect)
{
    // Order matters: refresh clears the selection, so select must follow it, and relocateCurrent
    // runs on the final order.
    refresh();
    save();
    select(rowsToSelect);
    relocateCurrent();
}

bool SongList::samePathAsRow(int row, int otherRow) const
{
    return m_paths.at(row) == m_paths.at(otherRow);
}

// --- Editing commands

void SongList::deleteRows()
{
    if (!hasFocusRow()) {
        m_beeper.beep();
        return;
    }
    // With at most one selected row, only the focus row goes. With more, every row whose path
    // matches a selected row goes, including unselected duplicates: in A B A C with rows 0 and 3
    // selected, both A rows and C go, leaving B.
    if (selectedCount() <= 1) {
        m_paths.removeAt(m_focusRow);
    } else {
        QSet<QString> doomed;
        for (int row : m_selection)
            doomed.insert(m_paths.at(row));
        m_paths.removeIf([&doomed](const QString &path) { return doomed.contains(path); });
    }
    finishEdit({});
}

void SongList::keepSelectedOnly()
{
    if (m_selection.isEmpty()) {
        m_beeper.beep();
        return;
    }
    QStringList kept;
    kept.reserve(m_selection.size());
    // The selection is sorted, so the kept rows stay in list order; afterwards every remaining row
    // is selected.
    for (int row : m_selection)
        kept.append(m_paths.at(row));
    m_paths = kept;
    finishEdit(rowRange(0, count()));
}

void SongList::moveUpOne()
{
    // Compared by path: a selection whose first row holds the same song as row 0 cannot move up,
    // which also covers row 0 itself being selected.
    if (m_selection.isEmpty() || samePathAsRow(m_selection.first(), 0)) {
        m_beeper.beep();
        return;
    }
    // Top to bottom, each selected row trades places with the row above it: a block of selected
    // rows moves up by one and the row above the block goes below it.
    QList<int> moved;
    for (int row : m_selection) {
        // With rows A B C D and C and D selected, swapping 2 and 1 gives A C B D, then swapping 3
        // and 2 gives A C D B, and rows 1 and 2 are reselected.
        m_paths.swapItemsAt(row, row - 1);
        moved.append(row - 1);
    }
    finishEdit(moved);
}

void SongList::moveDownOne()
{
    const int bottom = count() - 1;
    // The move stops when the last selected row holds the same song as the bottom row.
    if (m_selection.isEmpty() || samePathAsRow(m_selection.last(), bottom)) {
        m_beeper.beep();
        return;
    }
    // Each selected row goes one place down; the other rows fill the free places in their order.
    const QList<bool> selected = selectionMask();
    QList<bool> taken(count(), false);
    QStringList reordered(count());
    QList<int> moved;
    // With A B C D and B and C selected, B and C go to places 2 and 3, and A and D fill 0 and 1,
    // giving A D B C.
    for (int row : m_selection) {
        reordered[row + 1] = m_paths.at(row);
        taken[row + 1] = true;
        moved.append(row + 1);
    }
    int free = 0;
    for (int row = 0; row < count(); ++row) {
        if (selected.at(row))
            continue;
        // Skips places already taken by moved rows; free never passes the end, because there are
        // exactly as many free places as unselected rows.
        while (taken.at(free))
            ++free;
        reordered[free++] = m_paths.at(row);
    }
    m_paths = reordered;
    finishEdit(moved);
}

void SongList::moveToTop()
{
    // Beeps only for a single selected row already holding the top song; a larger selection is
    // regrouped even when it already starts at the top.
    if (m_selection.isEmpty() ||
        (m_selection.size() == 1 && samePathAsRow(m_selection.first(), 0))) {
        m_beeper.beep();
        return;
    }
    const QList<bool> selected = selectionMask();
    QStringList first, rest;
    // A stable split: the selected rows keep their order at the top and the others keep theirs
    // below, and the moved block is selected as rows 0 up to its size.
    for (int row = 0; row < count(); ++row)
        (selected.at(row) ? first : rest).append(m_paths.at(row));
    const int movedCount = static_cast<int>(first.size());
    m_paths = first + rest;
    finishEdit(rowRange(0, movedCount));
}

void SongList::moveToBottom()
{
    if (m_selection.isEmpty() ||
        (m_selection.size() == 1 && samePathAsRow(m_selection.first(), count() - 1))) {
        m_beeper.beep();
        return;
    }
    const QList<bool> selected = selectionMask();
    QStringList rest, last;
    for (int row = 0; row < count(); ++row)
        (selected.at(row) ? last : rest).append(m_paths.at(row));
    const int movedCount = static_cast<int>(last.size());
    m_paths = rest + last;
    // The moved block takes the last movedCount rows; for example, 2 of 5 rows gives rows 3 and 4.
    finishEdit(rowRange(count() - movedCount, movedCount));
}

void SongList::sortByName()
{
    if (count() < 2) {
        m_beeper.beep();
        return;
    }
    // The selection is kept by path because sorting moves rows, and afterwards every row holding a
    // selected path is reselected, duplicates included.
    QSet<QString> selectedPaths;
    for (int row : m_selection)
        selectedPaths.insert(m_paths.at(row));
    const bool ascending = m_sortDirection.isAscending();
    // Case-folded keys, made once, compare as fast as plain text: a full list sorts at once.
    struct Keyed {
        QString key;
        QString path;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(m_paths.size());
    for (const QString &path : m_paths)
        keyed.push_back({path.toCaseFolded(), path});
    // Stable, so paths with equal folded keys keep their relative order; the direction comes from
    // the shared sort setting.
    std::stable_sort(keyed.begin(), keyed.end(), [ascending](const Keyed &a, const Keyed &b) {
        const int order = a.key.compare(b.key, Qt::CaseSensitive);
        return ascending ? order < 0 : order > 0;
    });
    for (qsizetype i = 0; i < m_paths.size(); ++i)
        m_paths[i] = keyed[static_cast<size_t>(i)].path;
    // Flipped after each sort, so the next sort runs the other way.
    m_sortDirection.flip();
    QList<int> reselected;
    for (int row = 0; row < count(); ++row)
        if (selectedPaths.contains(m_paths.at(row)))
            reselected.append(row);
    finishEdit(reselected);
}

void SongList::clearAll()
{
    // The cleared selection is emitted before the paths go, the current index returns to 0, and
    // refresh then emits an empty list with focus -1.
    m_selection.clear();
    Q_EMIT selectionSet(m_selection);
    m_currentIndex = 0;
    m_paths.clear();
    refresh();
    save();
}

// --- Hand-overs

void SongList::copyFileName()
{
    // Without a focus row nothing happens, and no beep sounds.
    if (!hasFocusRow())
        return;
    m_clipboard.clear();
    m_clipboard.setText(SongPath::baseName(m_paths.at(m_focusRow)));
}

void SongList::requestMoveOrCopy()
{
    if (m_selection.isEmpty()) {
        m_beeper.beep();
        return;
    }
    QStringList paths, names;
    // Paths and names are in row order and paired by position.
    for (int row : m_selection) {
        paths.append(m_paths.at(row));
        names.append(SongPath::baseName(m_paths.at(row)));
    }
    Q_EMIT moveOrCopyRequested(paths, names);
}

QString SongList::chosenSongPath() const
{
    // The first selected row is the lowest, since the selection is sorted; without a selection the
    // focus row is used, and with neither the result is empty.
    if (!m_selection.isEmpty())
        return m_paths.at(m_selection.first());
    return hasFocusRow() ? m_paths.at(m_focusRow) : QString();
}

void SongList::requestSongSearch(SongSearchSite site)
{
    // Emitted even when no song is chosen; the number of selected rows goes along with the name.
    Q_EMIT songSearchRequested(site, SongPath::baseName(chosenSongPath()), selectedCount());
}

void SongList::requestShowFolder()
{
    const QString path = chosenSongPath();
    if (path.isEmpty()) {
        m_beeper.beep();
        return;
    }
    Q_EMIT showFolderRequested(path);
}

} // namespace kaede
