/*
 * Carries out the editing window's operations on the registration list. Each reordering operation
 * first normalizes the selection with validRows and builds a permutation of old row indexes. It
 * hands that to applyOrder, which rebuilds the entries, saves them through setEntries and reports
 * the new rows of the selected entries. A refusal beeps and returns the selection unchanged.
 * focusAfter then turns the old and new selections into the row to focus.
 */
#include "browser/RegistrationListEditor.h"

#include "browser/RegistrationList.h"
#include "browser/RegistrationTexts.h"
#include "platform/Services.h"

#include <QSet>
#include <algorithm>

namespace kaede {

namespace {

// Row flags of a selection, for the moves that walk the rows.
QList<bool> selectedFlags(const QList<int> &selection, int count)
{
    // Rows outside 0 to count - 1 are skipped, so a stale selection cannot index past the flags.
    QList<bool> flags(count, false);
    for (int row : selection) {
        if (row >= 0 && row < count)
            flags[row] = true;
    }
    return flags;
}

QList<int> validRows(const QList<int> &selection, int count)
{
    // Drops rows out of range and duplicates, then sorts the rest: {3, 1, 3, 9} with count 5 gives
    // {1, 3}.
    QList<int> rows;
    for (int row : selection) {
        if (row >= 0 && row < count && !rows.contains(row))
            rows.append(row);
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

} // namespace

RegistrationListEditor::RegistrationListEditor(RegistrationList &list, Beeper &beeper)
    : m_list(list), m_beeper(beeper)
{
}

QStringList RegistrationListEditor::lines(bool fullPath) const
{
    return fullPath ? m_list.addresses() : m_list.names();
}

QString RegistrationListEditor::countText() const
{
    return browserTexts::registration::countText(m_list.count());
}

bool RegistrationListEditor::offersMenu(const QList<int> &selection, int focused,
                                        bool fullPath) const
{
    // A focused row out of range reads as an empty line through value(), so it offers no menu.
    return !validRows(selection, m_list.count()).isEmpty() &&
           !lines(fullPath).value(focused).isEmpty();
}

QList<int> RegistrationListEditor::refused(const QList<int> &selection)
{
    m_beeper.beep();
    return selection;
}

bool RegistrationListEditor::movable(const QList<int> &selection) const
{
    return !validRows(selection, m_list.count()).isEmpty() && m_list.count() >= 2;
}

// Puts the entries in the given order of old rows, saves, and returns where the selected rows
// ended up.
QList<int> RegistrationListEditor::applyOrder(const QList<int> &order, const QList<int> &selected)
{
    // old refers to the list's own entries, so every entry is copied out before setEntries
    // replaces them.
    const QList<RegistrationEntry> &old = m_list.entries();
    QList<RegistrationEntry> entries;
    QList<int> newSelection;
    for (int i = 0; i < order.size(); ++i) {
        entries.append(old.at(order.at(i)));
        // Selected entries are found by their old row, so their new rows come out ascending.
        if (selected.contains(order.at(i)))
            newSelection.append(i);
    }
    m_list.setEntries(entries);
    return newSelection;
}

QList<int> RegistrationListEditor::moveUp(const QList<int> &selection)
{
    const QList<int> rows = validRows(selection, m_list.count());
    if (!movable(selection) || rows.first() == 0)
        return refused(selection);
    QList<int> order;
    QList<bool> flags = selectedFlags(rows, m_list.count());
    for (int i = 0; i < m_list.count(); ++i)
        order.append(i);
    // A selected row changes place with the unselected row above it; a block of selected rows
    // moves up together because each of them in turn finds the same unselected row above.
    for (int i = 1; i < order.size(); ++i) {
        // With rows 1 and 2 of four selected, i=1 swaps to order 1,0,2,3 and i=2 swaps to 1,2,0,3,
        // so the new selection is rows 0 and 1.
        if (flags.at(i) && !flags.at(i - 1)) {
            order.swapItemsAt(i, i - 1);
            flags.swapItemsAt(i, i - 1);
        }
    }
    return applyOrder(order, rows);
}

QList<int> RegistrationListEditor::moveDown(const QList<int> &selection)
{
    const QList<int> rows = validRows(selection, m_list.count());
    if (!movable(selection) || rows.last() == m_list.count() - 1)
        return refused(selection);
    QList<int> order;
    QList<bool> flags = selectedFlags(rows, m_list.count());
    for (int i = 0; i < m_list.count(); ++i)
        order.append(i);
    // Walks from the bottom so a block of selected rows moves down together, the mirror of moveUp.
    for (int i = static_cast<int>(order.size()) - 2; i >= 0; --i) {
        if (flags.at(i) && !flags.at(i + 1)) {
            order.swapItemsAt(i, i + 1);
            flags.swapItemsAt(i, i + 1);
        }
    }
    return applyOrder(order, rows);
}

QList<int> RegistrationListEditor::moveToTop(const QList<int> &selection)
{
    if (!movable(selection))
        return refused(selection);
    const QList<int> rows = validRows(selection, m_list.count());
    // The selected rows go first in their old order, then the others: rows 2 and 4 of five give
    // the order 2, 4, 0, 1, 3.
    QList<int> order = rows;
    for (int i = 0; i < m_list.count(); ++i) {
        if (!rows.contains(i))
            order.append(i);
    }
    return applyOrder(order, rows);
}

QList<int> RegistrationListEditor::moveToBottom(const QList<int> &selection)
{
    if (!movable(selection))
        return refused(selection);
    const QList<int> rows = validRows(selection, m_list.count());
    QList<int> order;
    for (int i = 0; i < m_list.count(); ++i) {
        if (!rows.contains(i))
            order.append(i);
    }
    order.append(rows);
    return applyOrder(order, rows);
}

QList<int> RegistrationListEditor::removeSelected(const QList<int> &selection)
{
    const QList<int> rows = validRows(selection, m_list.count());
    if (rows.isEmpty() || m_list.isEmpty())
        return refused(selection);
    QList<int> order;
    for (int i = 0; i < m_list.count(); ++i) {
        if (!rows.contains(i))
            order.append(i);
    }
    // An empty selection is returned; focusAfter then puts the focus where the first removed row
    // was.
    applyOrder(order, {});
    return {};
}

QList<int> RegistrationListEditor::removeAll()
{
    // There is no beep for an already empty list: clear saves and emits changed anyway.
    m_list.clear();
    return {};
}

QString RegistrationListEditor::sortKey(const QString &name, int index)
{
    // The row number, padded with zeros to four digits, follows the name: "Abc" at row 7 gives
    // "Abc0007", so entries with the same name compare by their old row.
    return name + QStringLiteral("%1").arg(index, 4, 10, QChar(u'0'));
}

QList<int> RegistrationListEditor::sortByName()
{
    const QList<RegistrationEntry> &entries = m_list.entries();
    QList<int> order;
    QStringList keys;
    for (int i = 0; i < entries.size(); ++i) {
        order.append(i);
        keys.append(sortKey(entries.at(i).name, i));
    }
    const bool ascending = m_sortDirection.isAscending();
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        // The comparison ignores case; descending reverses the whole comparison, so equal names
        // then also come in reverse row order.
        const int compared = keys.at(a).compare(keys.at(b), Qt::CaseInsensitive);
        return ascending ? compared < 0 : compared > 0;
    });
    m_sortDirection.flip();
    applyOrder(order, {});
    return {};
}

void RegistrationListEditor::rename(int index, const QString &name)
{
    m_list.rename(index, name);
}

std::optional<QString> RegistrationListEditor::siteToVisit(const QList<int> &selection, int focused)
{
    // An empty selection is accepted as long as the focused row is in range; only two or more
    // valid selected rows are refused.
    if (validRows(selection, m_list.count()).size() >= 2 || focused < 0 ||
        focused >= m_list.count()) {
        m_beeper.beep();
        return std::nullopt;
    }
    return m_list.entries().at(focused).address;
}

QList<RegistrationEntry> RegistrationListEditor::shortcutEntries(const QList<int> &selection) const
{
    QList<RegistrationEntry> entries;
    for (int row : validRows(selection, m_list.count())) {
        const RegistrationEntry &entry = m_list.entries().at(row);
        // Stops at the first selected entry without a name; later selected entries are left out
        // even when they have a name.
        if (entry.name.isEmpty())
            break;
        entries.append(entry);
    }
    return entries;
}

std::optional<QList<RegistrationEntry>>
RegistrationListEditor::entriesForBookmarks(const QList<int> &selection)
{
    const QList<int> rows = validRows(selection, m_list.count());
    if (rows.isEmpty()) {
        m_beeper.beep();
        return std::nullopt;
    }
    QList<RegistrationEntry> entries;
    for (int row : rows)
        entries.append(m_list.entries().at(row));
    return entries;
}

QString RegistrationListEditor::namesText(const QList<RegistrationEntry> &entries)
{
    QString text;
    for (const RegistrationEntry &entry : entries)
        text += entry.name + browserTexts::registration::page::lineEnd();
    return text;
}

int RegistrationListEditor::focusAfter(const QList<int> &selectionBefore, int focusBefore,
                                       const QList<int> &selectionAfter, int count)
{
    if (count <= 0)
        return -1;
    if (!selectionAfter.isEmpty()) {
        // Moves keep the order of the moved entries: the focused one is at the same place among
        // them.
        const qsizetype place = selectionBefore.indexOf(focusBefore);
        // The sizes differ when the operation dropped some rows, and then the first selected row
        // takes the focus. For example, before {2, 3} with focus 3 and after {1, 2} gives row 2.
        if (place >= 0 && selectionBefore.size() == selectionAfter.size())
            return selectionAfter.at(place);
        return selectionAfter.first();
    }
    const int row = selectionBefore.isEmpty() ? focusBefore : selectionBefore.first();
    // After a delete, the first removed row now holds the entry that followed. Clamping covers a
    // deletion at the end: removing row 4 of five leaves count 4 and focus 3.
    return std::clamp(row, 0, count - 1);
}

} // namespace kaede
