#pragma once

#include "collections/NamedListLineFormat.h"

#include <QList>
#include <QString>
#include <QStringView>

namespace kaede {

// One bookmark: where it points (a URL, a file or a folder) and the title it shows.
struct BookmarkEntry {
    QString address;
    QString title;
    bool operator==(const BookmarkEntry &) const = default;
};

// One named bookmark list and its line in "栞集.txt": the name, the bookmarks (each an address
// and a title between their own markers) and the comment, each part between two markers with
// nothing between the parts. The collection keeps the line; everything else is read from it.
struct BookmarkListRecord {
    static constexpr int kMaxEntries = 3001;

    QString name;
    QList<BookmarkEntry> entries;
    QString comment;

    // No entries give an empty entry part (a list whose last bookmark was removed).
    QString toLine() const;
    // A list created empty: its entry part is exactly one empty bookmark.
    static QString emptyListLine(const QString &name, const QString &comment);

    // Where the three parts of a line stand, found once per line.
    struct Fields {
        QStringView name;
        QStringView entryPart;
        QStringView comment;
        // The four list markers are there, in their order.
        bool readable = false;
    };
    static Fields fieldsOf(QStringView line);
    // How the collection reads and rewrites the name and the comment of a line.
    static const NamedListLineFormat &lineFormat();
    static bool isReadable(QStringView line) { return fieldsOf(line).readable; }

    // The bookmarks of an entry part in order, at most 3001: a bookmark with an empty address ends
    // the list, as does one whose markers are incomplete.
    static QList<BookmarkEntry> entriesOf(QStringView entryPart);
    static QString entryPartOf(const QList<BookmarkEntry> &entries);
    // The line with a new name and comment; the entry part is kept exactly. Only for readable
    // lines.
    static QString withNameAndComment(QStringView line, const QString &name,
                                      const QString &comment);
    static QString withEntries(QStringView line, const QList<BookmarkEntry> &entries);

    // A text as it can stand in a line: without line breaks and without any of the markers, which
    // would break the line or its parts apart.
    static QString cleanText(const QString &text);
};

} // namespace kaede
