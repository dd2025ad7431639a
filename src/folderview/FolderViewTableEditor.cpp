/*
 * Carries out the folder display rule editor's commands on a FolderViewTable: adding keys with a
 * mode, changing one rule's mode, moving, removing and sorting rows, and searching keys. Each
 * change builds a new rule list and hands it to the table's setRules, which writes the file, and
 * then restarts the search from the top. The move commands turn a selection into an order of old
 * rows for applyOrder and return the new rows of the selection. A command that cannot apply beeps,
 * and the move commands then return the selection unchanged.
 */
#include "folderview/FolderViewTableEditor.h"

#include "folderview/FolderViewModes.h"
#include "folderview/FolderViewTable.h"
#include "folderview/FolderViewTexts.h"
#include "platform/NameSortDirection.h"
#include "platform/Services.h"

#include <QRegularExpression>
#include <algorithm>

namespace kaede {

namespace texts = folderviewTexts;

namespace {

// A key holding one of the markers of the file would read back as another rule.
bool holdsMarker(const QString &key)
{
    return key.contains(texts::keyOpen()) || key.contains(texts::keyClose()) ||
           key.contains(texts::modeClose());
}

// The typed lines that can be keys: an extension has a dot, a folder path a "/". Blanks around a
// line would make a key that never matches, so they go.
QStringList candidateKeys(const QString &keyLines)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    QStringList keys;
    for (const QString &line : keyLines.split(lineBreak)) {
        const QString key = line.trimmed();
        // A trimmed line becomes a key only when it holds a dot or a "/" and no marker; for
        // example " .mp3 " gives ".mp3", while "mp3" is dropped.
        if ((key.contains(u'.') || key.contains(u'/')) && !holdsMarker(key))
            keys.append(key);
    }
    return keys;
}

} // namespace

FolderViewTableEditor::FolderViewTableEditor(const Context &context)
    : m_table(context.table), m_beeper(context.beeper), m_prompter(context.prompter),
      m_sortDirection(context.sortDirection), m_history(context.settings)
{
}

const QList<ViewRule> &FolderViewTableEditor::rules() const
{
    return m_table.rules();
}

QStringList FolderViewTableEditor::lines() const
{
    QStringList lines;
    for (const ViewRule &rule : m_table.rules())
        lines.append(rule.key + texts::lineGap() + rule.mode);
    return lines;
}

FolderViewTableEditor::AddResult FolderViewTableEditor::add(const QString &keyLines,
                                                            const QString &mode)
{
    AddResult result;
    // Missing input only beeps and returns the default result.
    if (keyLines.isEmpty() || mode.isEmpty()) {
        m_beeper.beep();
        return result;
    }
    if (!FolderViewModes::isModeName(mode)) {
        m_prompter.message(texts::pickModeFromList());
        result.outcome = AddResult::WrongMode;
        return result;
    }
    QList<ViewRule> rules = m_table.rules();
    const int existing = static_cast<int>(rules.size());
    bool full = false;
    for (const QString &key : candidateKeys(keyLines)) {
        const auto same = std::find_if(rules.cbegin(), rules.cend(),
                                       [&key](const ViewRule &rule) { return rule.key == key; });
        if (same != rules.cend()) {
            const int row = static_cast<int>(same - rules.cbegin());
            // A key that is already in the table is not added again; its row is selected instead,
            // but only once and only for rules that existed before this call, so a key typed twice
            // adds one rule and selects nothing.
            if (row < existing && !result.selection.contains(row))
                result.selection.append(row);
        } else if (rules.size() < FolderViewTable::kCapacity) {
            rules.append({key, mode});
        } else {
            full = true;
        }
    }
    std::sort(result.selection.begin(), result.selection.end());
    // The table is written even when no key was added, which also sends its changed signal.
    m_table.setRules(rules);
    m_searchPosition = 0;
    if (full)
        m_prompter.message(texts::tableFull(FolderViewTable::kCapacity));
    result.outcome = AddResult::Added;
    return result;
}

bool FolderViewTableEditor::mayChange(const QList<int> &selection, int focused)
{
    const QList<int> rows = rowsOf(selection);
    // Only a selection that comes down to exactly the focused row may be changed; anything else
    // beeps.
    if (rows.size() == 1 && rows.first() == focused)
        return true;
    m_beeper.beep();
    return false;
}

bool FolderViewTableEditor::changeMode(int row, const QString &mode)
{
    if (mode.isEmpty()) {
        m_beeper.beep();
        return false;
    }
    if (!FolderViewModes::isModeName(mode)) {
        m_prompter.message(texts::pickModeFromList());
        return false;
    }
    // An invalid row fails without a beep, unlike an empty mode.
    if (row < 0 || row >= m_table.count())
        return false;
    QList<ViewRule> rules = m_table.rules();
    rules[row].mode = mode;
    m_table.setRules(rules);
    m_searchPosition = 0;
    return true;
}

QList<int> FolderViewTableEditor::rowsOf(const QList<int> &selection) const
{
    QList<int> rows;
    for (int row : selection) {
        // Drops rows outside the table and duplicates, then sorts, so every command below sees
        // valid rows in ascending order.
        if (row >= 0 && row < m_table.count() && !rows.contains(row))
            rows.append(row);
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

QList<int> FolderViewTableEditor::refused(const QList<int> &selection)
{
    m_beeper.beep();
    return selection;
}

// Puts the rules in the given order of old rows, writes them, and returns where the selected
// rows ended up.
QList<int> FolderViewTableEditor::applyOrder(const QList<int> &order, const QList<int> &selected)
{
    const QList<ViewRule> &old = m_table.rules();
    QList<ViewRule> rules;
    QList<int> newSelection;
    // `order` holds old rows by new place; it lists every row for a move and leaves out the
    // removed rows for a removal.
    for (int i = 0; i < order.size(); ++i) {
        rules.append(old.at(order.at(i)));
        // `selected` holds old rows, so the returned list gives their new places.
        if (selected.contains(order.at(i)))
            newSelection.append(i);
    }
    m_table.setRules(rules);
    m_searchPosition = 0;
    return newSelection;
}

QList<int> FolderViewTableEditor::moveUp(const QList<int> &selection)
{
    const QList<int> rows = rowsOf(selection);
    // The move is refused as a whole when the top row is among the selected rows.
    if (rows.isEmpty() || rows.first() == 0)
        return refused(selection);
    QList<int> order;
    QList<bool> moving(m_table.count(), false);
    for (int i = 0; i < m_table.count(); ++i)
        order.append(i);
    for (int row : rows)
        moving[row] = true;
    // A selected row changes place with the unselected row above it; a block of selected rows
    // moves as one because each of them in turn meets the same unselected row.
    for (int i = 1; i < order.size(); ++i) {
        if (moving.at(i) && !moving.at(i - 1)) {
            order.swapItemsAt(i, i - 1);
            moving.swapItemsAt(i, i - 1);
        }
    }
    return applyOrder(order, rows);
}

QList<int> FolderViewTableEditor::moveDown(const QList<int> &selection)
{
    const QList<int> rows = rowsOf(selection);
    if (rows.isEmpty() || rows.last() == m_table.count() - 1)
        return refused(selection);
    QList<int> order;
    QList<bool> moving(m_table.count(), false);
    for (int i = 0; i < m_table.count(); ++i)
        order.append(i);
    for (int row : rows)
        moving[row] = true;
    // This mirrors moveUp, walking from the bottom so that a block of selected rows moves down as
    // one.
    for (int i = static_cast<int>(order.size()) - 2; i >= 0; --i) {
        if (moving.at(i) && !moving.at(i + 1)) {
            order.swapItemsAt(i, i + 1);
            moving.swapItemsAt(i, i + 1);
        }
    }
    return applyOrder(order, rows);
}

QList<int> FolderViewTableEditor::moveToTop(const QList<int> &selection)
{
    const QList<int> rows = rowsOf(selection);
    if (rows.isEmpty())
        return refused(selection);
    // The selected rows go first in their old order, followed by the rest in theirs.
    QList<int> order = rows;
    for (int i = 0; i < m_table.count(); ++i) {
        if (!rows.contains(i))
            order.append(i);
    }
    return applyOrder(order, rows);
}

QList<int> FolderViewTableEditor::moveToBottom(const QList<int> &selection)
{
    const QList<int> rows = rowsOf(selection);
    if (rows.isEmpty())
        return refused(selection);
    QList<int> order;
    for (int i = 0; i < m_table.count(); ++i) {
        if (!rows.contains(i))
            order.append(i);
    }
    order.append(rows);
    return applyOrder(order, rows);
}

QList<int> FolderViewTableEditor::removeSelected(const QList<int> &selection)
{
    const QList<int> rows = rowsOf(selection);
    if (rows.isEmpty())
        return refused(selection);
    QList<int> order;
    for (int i = 0; i < m_table.count(); ++i) {
        if (!rows.contains(i))
            order.append(i);
    }
    // After a removal nothing is selected.
    return applyOrder(order, {});
}

// Whole record lines are compared, markers and mode included, without regard to case; rules
// whose lines compare equal keep their order.
QList<int> FolderViewTableEditor::sortByName(const QList<int> &selection)
{
    // With one rule or none there is nothing to sort; the command beeps and the direction does not
    // flip.
    if (m_table.count() <= 1)
        return refused(selection);
    QStringList records;
    QList<int> order;
    for (int i = 0; i < m_table.count(); ++i) {
        records.append(FolderViewTable::recordLine(m_table.rules().at(i)));
        order.append(i);
    }
    // The direction is read before it flips, so repeated sorts alternate between ascending and
    // descending.
    const bool ascending = m_sortDirection.isAscending();
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const int compared = records.at(a).compare(records.at(b), Qt::CaseInsensitive);
        return ascending ? compared < 0 : compared > 0;
    });
    m_sortDirection.flip();
    return applyOrder(order, {});
}

void FolderViewTableEditor::resetToDefaults()
{
    m_table.resetToDefaults();
    m_searchPosition = 0;
}

std::optional<int> FolderViewTableEditor::search(const QString &text)
{
    const QList<ViewRule> &rules = m_table.rules();
    // Each search starts after the last hit; the match is case-sensitive, and an empty text
    // matches every row. A miss beeps and starts the next search from the top.
    for (int row = m_searchPosition; row < rules.size(); ++row) {
        if (rules.at(row).key.contains(text)) {
            m_searchPosition = row + 1;
            return row;
        }
    }
    m_beeper.beep();
    m_searchPosition = 0;
    return std::nullopt;
}

} // namespace kaede
