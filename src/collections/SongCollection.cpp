/*
 * Stores named song lists on top of NamedListStore, one line per list encoded by SongListRecord.
 * Each change to a list's songs rebuilds the record from the list's current name and comment plus
 * the new songs, then replaces that line. Incoming paths are filtered by SongListRecord::canHold
 * and cut to kMaxSongs. Removing and sorting whole lists both pass a subset or permutation of list
 * positions to reorderLists, while moving and sorting songs go through SelectionMoves.
 */
#include "collections/SongCollection.h"

#include "collections/CollectionsTexts.h"
#include "collections/SongListRecord.h"
#include "platform/NameSortDirection.h"

namespace kaede {

namespace {

// Paths that canHold rejects are dropped without notice; the rest keep their order.
QStringList cleanSongs(const QStringList &paths)
{
    QStringList songs;
    songs.reserve(paths.size());
    for (const QString &path : paths) {
        if (SongListRecord::canHold(path))
            songs.append(path);
    }
    return songs;
}

} // namespace

SongCollection::SongCollection(SettingsFolder &settings, QObject *parent)
    : NamedListStore(settings, fileName(), SongListRecord::lineFormat(), parent)
{
}

QString SongCollection::fileName()
{
    return collectionsTexts::songCollectionFile();
}

QStringList SongCollection::songs(int list) const
{
    if (list < 0 || list >= count())
        return {};
    return SongListRecord::songsOf(line(list));
}

// --- Whole lists

SongCollection::InsertResult
SongCollection::insertAtTop(const QString &name, const QString &comment, const QStringList &songs)
{
    // Filtering happens before the cut, so rejected paths do not use up any of the kMaxSongs
    // places.
    const QStringList kept = cleanSongs(songs).mid(0, kMaxSongs);
    return NamedListStore::insertAtTop(
        name, comment, [&kept](const QString &cleanName, const QString &cleanComment) {
            return SongListRecord{cleanName, kept, cleanComment}.toLine();
        });
}

int SongCollection::keptByHalfRemoval(int count)
{
    if (count <= 0)
        return 0;
    // Worked counts: 4 gives twiceHalf 3 and r 1, which is odd with a remainder, so r becomes 2
    // and 3 lists are kept. 6 gives twiceHalf 5 and r 2, already even, so 3 are kept. 2 keeps 1
    // and 3 keeps 2.
    const int twiceHalf = count - 1; // r is twiceHalf / 2, rounded half to even
    int r = twiceHalf / 2;
    if (twiceHalf % 2 != 0 && r % 2 != 0)
        ++r;
    return r + 1;
}

void SongCollection::removeAboutHalf()
{
    QList<int> kept;
    // Positions 0 to kept-1 are the top lists; any position missing from the order given to
    // reorderLists is removed.
    for (int i = 0; i < keptByHalfRemoval(count()); ++i)
        kept.append(i);
    reorderLists(kept);
}

void SongCollection::removeAll()
{
    // An order that lists no positions keeps no list.
    reorderLists({});
}

void SongCollection::sortByName(NameSortDirection &direction)
{
    const QList<int> order = SelectionMoves::sortedOrder(names(), direction.isAscending());
    // The order is computed first and the direction flipped afterwards, so the next sort runs the
    // other way.
    direction.flip();
    reorderLists(order);
}

// --- The songs of one list

bool SongCollection::rewriteSongs(int list, const QStringList &songs)
{
    // A list that cannot be read is left unchanged, and the caller gets false.
    if (!isReadable(list))
        return false;
    // The name and comment are carried over from the existing line, and the songs are capped again
    // here, which covers callers that skip cleanSongs.
    const SongListRecord record{name(list), songs.mid(0, kMaxSongs), comment(list)};
    replaceLine(list, record.toLine());
    return true;
}

bool SongCollection::setSongs(int list, const QStringList &songs)
{
    return rewriteSongs(list, cleanSongs(songs));
}

SongCollection::AppendResult SongCollection::appendSongs(int list, const QStringList &paths)
{
    if (!isReadable(list))
        return AppendResult::Unreadable;
    const QStringList added = cleanSongs(paths);
    QStringList all = songs(list);
    // Songs past the limit would not be read back: refuse rather than lose them later.
    if (all.size() + added.size() > kMaxSongs)
        return AppendResult::TooManySongs;
    all += added;
    // Its result can be ignored because readability was already checked at the top of this method.
    rewriteSongs(list, all);
    return AppendResult::Appended;
}

bool SongCollection::removeSongs(int list, const QList<int> &positions)
{
    if (!isReadable(list))
        return false;
    const QStringList all = songs(list);
    // A mask means duplicate or out-of-range positions do no harm, and removal goes by index, so
    // equal paths elsewhere in the list survive.
    QList<bool> removed(all.size(), false);
    for (int position : positions) {
        if (position >= 0 && position < all.size())
            removed[position] = true;
    }
    QStringList kept;
    for (int i = 0; i < all.size(); ++i) {
        if (!removed.at(i))
            kept.append(all.at(i));
    }
    return rewriteSongs(list, kept);
}

std::optional<QList<int>> SongCollection::moveSongs(int list, SelectionMoves::Move move,
                                                    const QList<int> &positions)
{
    if (!isReadable(list))
        return std::nullopt;
    const QStringList all = songs(list);
    const auto moved = SelectionMoves::apply(move, static_cast<int>(all.size()), positions);
    if (!moved)
        return std::nullopt;
    rewriteSongs(list, SelectionMoves::reordered(all, moved->order));
    // The moved songs' new positions are returned so the caller can select them again.
    return moved->selected;
}

QString SongCollection::songSortKey(const QString &path, int position)
{
    // For example, "a.mp3" at position 7 gives "a.mp30007".
    return path + QStringLiteral("%1").arg(position, 4, 10, QLatin1Char('0'));
}

bool SongCollection::sortSongs(int list, NameSortDirection &direction)
{
    if (!isReadable(list))
        return false;
    const QStringList all = songs(list);
    QStringList keys;
    keys.reserve(all.size());
    // Equal paths differ only in their suffix, so ascending keeps them in their old order and
    // descending reverses it.
    for (int i = 0; i < all.size(); ++i)
        keys.append(songSortKey(all.at(i), i));
    const QList<int> order = SelectionMoves::sortedOrder(keys, direction.isAscending());
    direction.flip();
    return rewriteSongs(list, SelectionMoves::reordered(all, order));
}

} // namespace kaede
