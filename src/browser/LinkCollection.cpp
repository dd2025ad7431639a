/*
 * Keeps the ordered links of the link collection window and applies its edits. Each edit first
 * turns the caller's selection into sorted, unique, in-range rows with validRows. It then builds a
 * list of old row numbers in the wanted order and hands it to reorder, which rebuilds the list and
 * maps the selected old rows to their new places. The beeper sounds when a move cannot go further.
 */
#include "browser/LinkCollection.h"

#include "platform/Services.h"

#include <QSet>

#include <algorithm>

namespace kaede {

LinkCollection::LinkCollection(Beeper &beeper) : m_beeper(beeper) {}

void LinkCollection::setLinks(const QList<Link> &links)
{
    m_links.clear();
    for (const Link &link : links) {
        // The first empty href ends the copy, so later links are dropped even when they have
        // addresses.
        if (link.href.isEmpty() || m_links.size() >= kMaxLinks)
            break;
        m_links.append(link);
    }
}

QStringList LinkCollection::names() const
{
    QStringList names;
    names.reserve(m_links.size());
    for (const Link &link : m_links)
        names.append(link.text);
    return names;
}

QList<int> LinkCollection::validRows(const QList<int> &selection) const
{
    QSet<int> rows;
    for (int row : selection) {
        // Out-of-range rows and duplicates vanish: {5, 2, 2, -1} on 4 links gives {2}.
        if (row >= 0 && row < count())
            rows.insert(row);
    }
    QList<int> sorted(rows.begin(), rows.end());
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

QList<LinkCollection::Link> LinkCollection::linksAt(const QList<int> &selection) const
{
    QList<Link> links;
    for (int row : validRows(selection))
        links.append(m_links.at(row));
    return links;
}

QList<int> LinkCollection::reorder(const QList<int> &order, const QList<int> &selected)
{
    const QSet<int> chosen(selected.begin(), selected.end());
    QList<Link> links;
    QList<int> newSelection;
    for (int i = 0; i < order.size(); ++i) {
        // The link at old row order[i] becomes row i, and row i is selected when that old row was.
        links.append(m_links.at(order.at(i)));
        if (chosen.contains(order.at(i)))
            newSelection.append(i);
    }
    m_links = links;
    return newSelection;
}

QList<int> LinkCollection::removeSelected(const QList<int> &selection)
{
    const QList<int> rows = validRows(selection);
    const QSet<int> chosen(rows.begin(), rows.end());
    QList<int> order;
    for (int i = 0; i < count(); ++i) {
        if (!chosen.contains(i))
            order.append(i);
    }
    // No selection is passed, so nothing is selected after the removal.
    return reorder(order, {});
}

QList<int> LinkCollection::keepSelected(const QList<int> &selection)
{
    // The kept rows stay in ascending order and every other link is dropped; nothing stays
    // selected.
    reorder(validRows(selection), {});
    return {};
}

QList<int> LinkCollection::moveUp(const QList<int> &selection)
{
    const QList<int> rows = validRows(selection);
    if (rows.isEmpty())
        return rows;
    if (rows.first() == 0) {
        m_beeper.beep();
        return rows;
    }
    // Each selected row changes place with the unselected row above it, so a block of selected
    // rows moves up as one.
    const QSet<int> chosen(rows.begin(), rows.end());
    QList<int> order;
    for (int i = 0; i < count(); ++i)
        order.append(i);
    for (int i = 1; i < order.size(); ++i) {
        if (chosen.contains(order.at(i)) && !chosen.contains(order.at(i - 1)))
            order.swapItemsAt(i, i - 1);
    }
    return reorder(order, rows);
}

QList<int> LinkCollection::moveDown(const QList<int> &selection)
{
    const QList<int> rows = validRows(selection);
    if (rows.isEmpty())
        return rows;
    if (rows.last() == count() - 1) {
        m_beeper.beep();
        return rows;
    }
    const QSet<int> chosen(rows.begin(), rows.end());
    QList<int> order;
    for (int i = 0; i < count(); ++i)
        order.append(i);
    // The walk runs from the bottom so a block moves as one: rows {1, 2} of 4 give [0,1,3,2], then
    // [0,3,1,2], and the selection lands on rows 2 and 3.
    for (int i = static_cast<int>(order.size()) - 2; i >= 0; --i) {
        if (chosen.contains(order.at(i)) && !chosen.contains(order.at(i + 1)))
            order.swapItemsAt(i, i + 1);
    }
    return reorder(order, rows);
}

QList<int> LinkCollection::moveToTop(const QList<int> &selection)
{
    const QList<int> rows = validRows(selection);
    const QSet<int> chosen(rows.begin(), rows.end());
    // The selected rows come first, in ascending order, followed by the rest; an empty selection
    // leaves the order unchanged.
    QList<int> order = rows;
    for (int i = 0; i < count(); ++i) {
        if (!chosen.contains(i))
            order.append(i);
    }
    return reorder(order, rows);
}

QList<int> LinkCollection::moveToBottom(const QList<int> &selection)
{
    const QList<int> rows = validRows(selection);
    const QSet<int> chosen(rows.begin(), rows.end());
    QList<int> order;
    for (int i = 0; i < count(); ++i) {
        if (!chosen.contains(i))
            order.append(i);
    }
    // The selected rows go last in ascending order, so they end up as the final rows.
    order.append(rows);
    return reorder(order, rows);
}

void LinkCollection::sortByName()
{
    std::stable_sort(m_links.begin(), m_links.end(), [](const Link &a, const Link &b) {
        return a.text.compare(b.text, Qt::CaseInsensitive) < 0;
    });
}

} // namespace kaede
