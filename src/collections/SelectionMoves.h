#pragma once

#include <QList>
#include <QStringList>

#include <optional>

namespace kaede {

// The moves of selected items shared by the lists of the collection windows (the lists of a
// collection and the items of one list): the moved and the unmoved items keep their relative
// order, and the moved items are selected again afterwards.
namespace SelectionMoves {

enum class Move { ToTop, UpOne, DownOne, ToBottom };

struct Result {
    // order[i] is the old position of the item that goes to position i.
    QList<int> order;
    // The new positions of the moved items, ascending.
    QList<int> selected;
};

// Positions of `selection` outside the list are ignored. Nothing to move (an empty selection, up
// with the first item selected, down with the last) gives no result.
std::optional<Result> apply(Move move, int count, const QList<int> &selection);

// The list in the new order.
template <typename List> List reordered(const List &items, const QList<int> &order)
{
    List result;
    result.reserve(order.size());
    for (int from : order)
        result.append(items.at(from));
    return result;
}

// The order that sorts `keys` as text without regard to letter case, ascending or descending;
// stable, so equal keys keep their order. Give it to `reordered`.
QList<int> sortedOrder(const QStringList &keys, bool ascending);

} // namespace SelectionMoves

} // namespace kaede
