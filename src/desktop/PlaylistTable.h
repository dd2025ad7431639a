#pragma once

#include <QDBusObjectPath>
#include <QList>
#include <QStringList>

namespace kaede {

// The saved song lists as the desktop sees them: each with an id, pages of them in an order.
// An id is made from the list's name (and which list of that name it is), not from its place, so
// that a list moved in the collection keeps its id and an id taken before a change never makes a
// different list current.
class PlaylistTable {
public:
    static QString alphabetical() { return QStringLiteral("Alphabetical"); }
    static QString userOrder() { return QStringLiteral("User"); }
    static QStringList orderings() { return {alphabetical(), userOrder()}; }

    struct Entry {
        int list = -1; // the list's place in the collection
        QDBusObjectPath id;
        QString name;
    };

    explicit PlaylistTable(QStringList names = {});

    int count() const { return static_cast<int>(m_entries.size()); }
    const QList<Entry> &entries() const { return m_entries; }
    // The list with this id; -1 when there is none.
    int find(const QDBusObjectPath &id) const;
    // At most `maxCount` entries from `index` on, in `ordering` (an unknown one is the user's
    // order), reversed when asked.
    QList<Entry> page(int index, int maxCount, const QString &ordering, bool reversed) const;

private:
    QList<Entry> m_entries;
};

} // namespace kaede
