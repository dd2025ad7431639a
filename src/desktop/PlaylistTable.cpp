/*
 * Gives each saved song list a stable object-path id built from its name and serves pages of the
 * lists in user or alphabetical order. The constructor numbers repeated names in collection order,
 * find maps an id back to the list's place, and page orders a copy before slicing it.
 */
#include "desktop/PlaylistTable.h"

#include <QCryptographicHash>
#include <QHash>

#include <algorithm>

namespace kaede {

namespace {

// Object paths take only [A-Za-z0-9_]; the name's hash is short and always fits.
QDBusObjectPath idOf(const QString &name, int occurrence)
{
    const QByteArray hash =
        QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    return QDBusObjectPath(QStringLiteral("/org/mpris/MediaPlayer2/kaede/playlist/") +
                           QString::fromLatin1(hash) + u'_' + QString::number(occurrence));
}

} // namespace

PlaylistTable::PlaylistTable(QStringList names)
{
    QHash<QString, int> seen;
    m_entries.reserve(names.size());
    for (int i = 0; i < names.size(); ++i) {
        const QString &name = names.at(i);
        // `seen[name]++` counts earlier lists of the same name; for example the names {"A", "B",
        // "A"} get occurrences 0, 0 and 1, so the two "A" lists end in "_0" and "_1".
        m_entries.append({i, idOf(name, seen[name]++), name});
    }
}

int PlaylistTable::find(const QDBusObjectPath &id) const
{
    // A linear scan; ids are distinct by construction, so the first match is the only one.
    for (const Entry &entry : m_entries) {
        if (entry.id == id)
            return entry.list;
    }
    return -1;
}

QList<PlaylistTable::Entry> PlaylistTable::page(int index, int maxCount, const QString &ordering,
                                                bool reversed) const
{
    QList<Entry> ordered = m_entries;
    if (ordering == alphabetical()) {
        // The sort is stable, so names equal apart from case keep their collection order.
        std::stable_sort(ordered.begin(), ordered.end(), [](const Entry &a, const Entry &b) {
            return QString::compare(a.name, b.name, Qt::CaseInsensitive) < 0;
        });
    }
    // Reversal happens before paging, so `index` counts from the reversed end.
    if (reversed)
        std::reverse(ordered.begin(), ordered.end());
    // An index past the end or a non-positive count gives an empty page; mid clips at the end, so
    // with 5 entries, index 3 and maxCount 10 give 2 entries.
    if (index < 0 || maxCount <= 0 || index >= ordered.size())
        return {};
    return ordered.mid(index, maxCount);
}

} // namespace kaede
