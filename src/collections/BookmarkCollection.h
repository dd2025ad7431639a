#pragma once

#include "collections/BookmarkListRecord.h"
#include "collections/NamedListStore.h"

#include <QList>

#include <optional>

namespace kaede {

class NameSortDirection;
class SettingsFolder;

// The collection of named bookmark lists, "栞集.txt", new ones at the top; the bookmarks of a list
// are read from its line whenever they are asked for. An unreadable line has no bookmarks.
class BookmarkCollection : public NamedListStore {
public:
    static constexpr int kMaxEntries = BookmarkListRecord::kMaxEntries;

    enum class AppendResult { Appended, TooManyEntries, Unreadable };

    explicit BookmarkCollection(SettingsFolder &settings, QObject *parent = nullptr);

    static QString fileName();
    QList<BookmarkEntry> entries(int list) const;

    // --- Changes; each one writes the file and tells `changed`.
    // A new list at the top with these bookmarks (an empty entry part when there are none).
    // Bookmarks without an address are left out: one would end the list when it is read.
    InsertResult insertAtTop(const QString &name, const QString &comment,
                             const QList<BookmarkEntry> &entries);
    bool renameEntry(int list, int entry, const QString &title);
    // After the list's last bookmark (a list created empty loses its empty bookmark).
    AppendResult appendEntries(int list, const QList<BookmarkEntry> &entries);
    bool removeEntries(int list, const QList<int> &positions);
    // The moved bookmarks' new positions.
    std::optional<QList<int>> moveEntries(int list, SelectionMoves::Move move,
                                          const QList<int> &positions);
    // By title, case-insensitive, then by old position, in `direction`, which is then flipped.
    bool sortEntries(int list, NameSortDirection &direction);

    // By name, case-insensitive, then by old position, in `direction`, which is then flipped.
    void sortByName(NameSortDirection &direction);
    // The key of each sort: the text followed by its position in four digits.
    static QString sortKey(const QString &text, int position);

private:
    bool rewriteEntries(int list, const QList<BookmarkEntry> &entries);
    static QList<BookmarkEntry> cleanEntries(const QList<BookmarkEntry> &entries);
};

} // namespace kaede
