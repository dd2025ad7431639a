/*
 * Computes reorderings for moving selected rows in a list of count items. apply first cleans the
 * selection and builds a per-row mask. It then either gathers the selected rows at one end or
 * shifts each one a single place. It returns the permutation together with the rows' new
 * positions, and reordered then applies that permutation to any list. sortedOrder produces a
 * permutation of the same kind for a stable, case-insensitive sort.
 */
#include "collections/SelectionMoves.h"

#include <algorithm>
#include <vector>

namespace kaede::SelectionMoves {

namespace {

QList<int> normalized(int count, QList<int> selection)
{
    // Out-of-range positions are dropped, then the rest are sorted and deduplicated: with count 5,
    // {3, 1, 3, 9} becomes {1, 3}.
    selection.removeIf([count](int position) { return position < 0 || position >= count; });
    std::sort(selection.begin(), selection.end());
    selection.erase(std::unique(selection.begin(), selection.end()), selection.end());
    return selection;
}

QList<bool> maskOf(int count, const QList<int> &selection)
{
    QList<bool> mask(count, false);
    for (int position : selection)
        mask[position] = true;
    return mask;
}

QList<int> range(int first, int count)
{
    QList<int> positions;
    for (int i = 0; i < count; ++i)
        positions.append(first + i);
    return positions;
}

// The selected items first or last, each group in its old order.
Result grouped(int count, const QList<bool> &mask, bool selectedFirst)
{
    QList<int> selected, others;
    for (int i = 0; i < count; ++i)
        (mask.at(i) ? selected : others).append(i);
    // With count 5 and rows 1 and 3 selected, ToTop gives order {1, 3, 0, 2, 4} with selected {0,
    // 1}, and ToBottom gives {0, 2, 4, 1, 3} with selected {3, 4}.
    const int moved = static_cast<int>(selected.size());
    if (selectedFirst)
        return {selected + others, range(0, moved)};
    return {others + selected, range(count - moved, moved)};
}

// Each selected item goes `step` places; the others fill the free places from the top in their
// old order.
Result shifted(int count, const QList<int> &selection, const QList<bool> &mask, int step)
{
    // -1 marks a place not yet taken. With count 5, selection {1, 3} and step -1, rows 1 and 3
    // take places 0 and 2, and rows 0, 2 and 4 fill places 1, 3 and 4, giving {1, 0, 3, 2, 4}.
    QList<int> order(count, -1);
    QList<int> moved;
    for (int position : selection) {
        // Stays in range because apply refuses up with the first row selected and down with the
        // last. All rows move by the same step, so no two claim one place, and moved stays
        // ascending.
        order[position + step] = position;
        moved.append(position + step);
    }
    int free = 0;
    for (int i = 0; i < count; ++i) {
        if (mask.at(i))
            continue;
        while (order.at(free) >= 0)
            ++free;
        order[free] = i;
    }
    return {order, moved};
}

} // namespace

std::optional<Result> apply(Move move, int count, const QList<int> &chosen)
{
    const QList<int> selection = normalized(count, chosen);
    if (selection.isEmpty())
        return std::nullopt;
    const QList<bool> mask = maskOf(count, selection);
    switch (move) {
    case Move::ToTop:
        return grouped(count, mask, true);
    case Move::ToBottom:
        return grouped(count, mask, false);
    case Move::UpOne:
        if (mask.first())
            return std::nullopt;
        return shifted(count, selection, mask, -1);
    case Move::DownOne:
        if (mask.last())
            return std::nullopt;
        return shifted(count, selection, mask, 1);
    }
    return std::nullopt;
}

QList<int> sortedOrder(const QStringList &keys, bool ascending)
{
    std::vector<int> order(static_cast<size_t>(keys.size()));
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = static_cast<int>(i);
    QStringList folded;
    folded.reserve(keys.size());
    for (const QString &key : keys)
        folded.append(key.toCaseFolded());
    // Comparing case-folded copies gives the case-insensitive order, and stable_sort leaves equal
    // keys in their index order.
    std::stable_sort(order.begin(), order.end(), [&folded, ascending](int a, int b) {
        const int compared = folded.at(a).compare(folded.at(b), Qt::CaseSensitive);
        return ascending ? compared < 0 : compared > 0;
    });
    return QList<int>(order.begin(), order.end());
}

} // namespace kaede::SelectionMoves
