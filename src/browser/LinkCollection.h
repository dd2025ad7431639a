#pragma once

#include "browser/BrowserComponent.h"

#include <QList>
#include <QStringList>

namespace kaede {

class Beeper;

// The links of a page gathered for a patrol: address (the anchor's href) and name (its visible
// text), at most 3011, edited in the link collection window. Selections are ascending row
// indexes; each edit returns the rows to select afterwards.
class LinkCollection {
public:
    using Link = BrowserComponent::Link;
    static constexpr int kMaxLinks = 3011;

    explicit LinkCollection(Beeper &beeper);

    // A new collection: the list ends at the first link without an address, and at 3011 links.
    void setLinks(const QList<Link> &links);
    const QList<Link> &links() const { return m_links; }
    QStringList names() const;
    int count() const { return static_cast<int>(m_links.size()); }
    bool isEmpty() const { return m_links.isEmpty(); }
    QList<Link> linksAt(const QList<int> &selection) const;

    QList<int> removeSelected(const QList<int> &selection);
    QList<int> keepSelected(const QList<int> &selection);
    // Up and down beep and change nothing when the first (last) link is selected.
    QList<int> moveUp(const QList<int> &selection);
    QList<int> moveDown(const QList<int> &selection);
    QList<int> moveToTop(const QList<int> &selection);
    QList<int> moveToBottom(const QList<int> &selection);
    // By name, ascending, letter case ignored; equal names keep their order.
    void sortByName();

private:
    QList<int> validRows(const QList<int> &selection) const;
    // Puts the links in the order of the given old rows; returns where `selected` ended up.
    QList<int> reorder(const QList<int> &order, const QList<int> &selected);

    Beeper &m_beeper;
    QList<Link> m_links;
};

} // namespace kaede
