#pragma once

#include <QList>
#include <QString>

namespace kaede {

// Where the browser puts a list of bookmarks it wants kept as one named list of the bookmark
// collection: the links of a page saved from the link collection window. Whoever keeps the
// collection implements it.
class BookmarkListSink {
public:
    struct Entry {
        QString address;
        QString title;
        bool operator==(const Entry &) const = default;
    };
    enum class Result { Stored, NameTaken, Full, NotWritten };

    virtual ~BookmarkListSink() = default;

    // A new list at the top of the collection, with its name, comment and entries in order. A
    // name that exists already (letter case counts) is refused.
    virtual Result insertAtTop(const QString &name, const QString &comment,
                               const QList<Entry> &entries) = 0;
};

} // namespace kaede
