/*
 * Keeps named bookmark lists as lines of one file through NamedListStore, which owns the lines and
 * writes them. This layer turns a list's line into bookmarks with BookmarkListRecord each time
 * they are asked for, and builds a fresh line for every change. Every change to the bookmarks of a
 * list ends in rewriteEntries, which replaces the whole line after checking that it is readable.
 * Both sorts build keys with sortKey, reorder, and flip the caller's direction.
 */
#include "collections/BookmarkCollection.h"

#include "collections/CollectionsTexts.h"
#include "platform/NameSortDirection.h"

namespace kaede {

BookmarkCollection::BookmarkCollection(SettingsFolder &settings, QObject *parent)
    : NamedListStore(settings, fileName(), BookmarkListRecord::lineFormat(), parent)
{
}

QString BookmarkCollection::fileName()
{
    return collectionsTexts::bookmarkCollectionFile();
}

QList<BookmarkEntry> BookmarkCollection::entries(int list) const
{
    // An index outside the lists gives no bookmarks; an unreadable line yields an empty entry part
    // and so none either.
    if (list < 0 || list >= count())
        return {};
    return BookmarkListRecord::entriesOf(BookmarkListRecord::fieldsOf(line(list)).entryPart);
}

// --- Whole lists

QList<BookmarkEntry> BookmarkCollection::cleanEntries(const QList<BookmarkEntry> &entries)
{
    QList<BookmarkEntry> clean;
    clean.reserve(entries.size());
    for (const BookmarkEntry &entry : entries) {
        // Both fields are cleaned first, so an address made only of marker text becomes empty and
        // that bookmark is dropped.
        const BookmarkEntry each{BookmarkListRecord::cleanText(entry.address),
                                 BookmarkListRecord::cleanText(entry.title)};
        if (!each.address.isEmpty())
            clean.append(each);
    }
    return clean;
}

BookmarkCollection::InsertResult
BookmarkCollection::insertAtTop(const QString &name, const QString &comment,
                                const QList<BookmarkEntry> &entries)
{
    const QList<BookmarkEntry> kept = cleanEntries(entries);
    return NamedListStore::insertAtTop(
        name, comment, [&kept](const QString &cleanName, const QString &cleanComment) {
            // The base hands its cleaned name and comment to this builder, which pairs them with
            // the already cleaned bookmarks.
            return BookmarkListRecord{cleanName, kept, cleanComment}.toLine();
        });
}

QString BookmarkCollection::sortKey(const QString &text, int position)
{
    // Padding the position to four digits makes equal texts order by position: "News" at position
    // 7 gives "News0007", at 12 "News0012".
    return text + QStringLiteral("%1").arg(position, 4, 10, QLatin1Char('0'));
}

void BookmarkCollection::sortByName(NameSortDirection &direction)
{
    QStringList keys;
    keys.reserve(count());
    for (int i = 0; i < count(); ++i)
        keys.append(sortKey(name(i), i));
    // The order is computed in the current direction before the flip, so the next sort runs the
    // other way.
    const QList<int> order = SelectionMoves::sortedOrder(keys, direction.isAscending());
    direction.flip();
    reorderLists(order);
}

// --- The bookmarks of one list

bool BookmarkCollection::rewriteEntries(int list, const QList<BookmarkEntry> &entries)
{
    // An unreadable line has no fields to carry over, so it is left as it is and false is
    // returned.
    if (!isReadable(list))
        return false;
    replaceLine(list, BookmarkListRecord::withEntries(line(list), entries));
    return true;
}

bool BookmarkCollection::renameEntry(int list, int entry, const QString &title)
{
    QList<BookmarkEntry> all = entries(list);
    // An out-of-range bookmark position returns false before anything is written.
    if (entry < 0 || entry >= all.size())
        return false;
    all[entry].title = BookmarkListRecord::cleanText(title);
    return rewriteEntries(list, all);
}

BookmarkCollection::AppendResult
BookmarkCollection::appendEntries(int list, const QList<BookmarkEntry> &added)
{
    if (!isReadable(list))
        return AppendResult::Unreadable;
    QList<BookmarkEntry> all = entries(list);
    // The limit counts only cleaned bookmarks: with 3000 stored, adding two gives 3002, above
    // 3001, so nothing is written.
    const QList<BookmarkEntry> clean = cleanEntries(added);
    // Bookmarks past the limit would not be read back: refuse rather than lose them later.
    if (all.size() + clean.size() > kMaxEntries)
        return AppendResult::TooManyEntries;
    all += clean;
    rewriteEntries(list, all);
    return AppendResult::Appended;
}

bool BookmarkCollection::removeEntries(int list, const QList<int> &positions)
{
    const QList<BookmarkEntry> all = entries(list);
    // Positions are marked rather than removed one by one, so out-of-range and repeated positions
    // are harmless and the remaining order is kept.
    QList<bool> removed(all.size(), false);
    for (int position : positions) {
        if (position >= 0 && position < all.size())
            removed[position] = true;
    }
    QList<BookmarkEntry> kept;
    for (int i = 0; i < all.size(); ++i) {
        if (!removed.at(i))
            kept.append(all.at(i));
    }
    return rewriteEntries(list, kept);
}

std::optional<QList<int>> BookmarkCollection::moveEntries(int list, SelectionMoves::Move move,
                                                          const QList<int> &positions)
{
    if (!isReadable(list))
        return std::nullopt;
    const QList<BookmarkEntry> all = entries(list);
    const auto moved = SelectionMoves::apply(move, static_cast<int>(all.size()), positions);
    // When apply gives no result, nullopt is returned and the line is left untouched.
    if (!moved)
        return std::nullopt;
    rewriteEntries(list, SelectionMoves::reordered(all, moved->order));
    return moved->selected;
}

bool BookmarkCollection::sortEntries(int list, NameSortDirection &direction)
{
    if (!isReadable(list))
        return false;
    const QList<BookmarkEntry> all = entries(list);
    QStringList keys;
    keys.reserve(all.size());
    for (int i = 0; i < all.size(); ++i)
        keys.append(sortKey(all.at(i).title, i));
    const QList<int> order = SelectionMoves::sortedOrder(keys, direction.isAscending());
    direction.flip();
    return rewriteEntries(list, SelectionMoves::reordered(all, order));
}

} // namespace kaede
