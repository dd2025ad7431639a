#pragma once

#include "collections/NamedListStore.h"
#include "collections/SongListRecord.h"

#include <QStringList>

#include <optional>

namespace kaede {

class NameSortDirection;
class SettingsFolder;

// The collection of named song lists, "選曲リスト.txt", newest first unless the user reorders it;
// the songs of a list are read from its line whenever they are asked for.
class SongCollection : public NamedListStore {
public:
    static constexpr int kMaxSongs = SongListRecord::kMaxSongs;

    enum class AppendResult { Appended, TooManySongs, Unreadable };

    explicit SongCollection(SettingsFolder &settings, QObject *parent = nullptr);

    static QString fileName();
    QStringList songs(int list) const;

    // --- Changes; each one writes the file.
    // A new list at the top with these songs (no song part when there are none).
    InsertResult insertAtTop(const QString &name, const QString &comment, const QStringList &songs);

    bool setSongs(int list, const QStringList &songs);
    // The paths go after the list's last song (a list created empty loses its empty song).
    AppendResult appendSongs(int list, const QStringList &paths);
    bool removeSongs(int list, const QList<int> &positions);
    std::optional<QList<int>> moveSongs(int list, SelectionMoves::Move move,
                                        const QList<int> &positions);
    // By path, case-insensitive, in the shared direction, which is then flipped. Each key ends
    // with the song's old position in four digits, so equal paths keep their order (reversed when
    // descending).
    bool sortSongs(int list, NameSortDirection &direction);
    static QString songSortKey(const QString &path, int position);

    // Keeps positions 0 to r, r being (n - 1) / 2 rounded half to even: the older half goes.
    void removeAboutHalf();
    static int keptByHalfRemoval(int count);
    void removeAll();
    // By name, case-insensitive, in the shared direction, which is then flipped.
    void sortByName(NameSortDirection &direction);

private:
    bool rewriteSongs(int list, const QStringList &songs);
};

} // namespace kaede
