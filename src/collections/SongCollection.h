#pragma once

#include "collections/SelectionMoves.h"

#include <QList>
#include <QObject>
#include <QStringList>

#include <memory>

class QThread;

namespace kaede {

class NameSortDirection;
class SettingsFolder;

// The collection of named song lists, "選曲リスト.txt": an ordered table of at most 3001 lists,
// newest first unless the user reorders it. The lines of the file are what it keeps (one list a
// line, exactly as it stands in the file); names and comments are read from them once, songs
// whenever they are asked for. Every change rewrites the whole file at once.
//
// A line that lacks its name or comment markers is kept exactly as it stands and written back
// unchanged; it shows a name that says it could not be read, and the changes that would rewrite
// it are refused (it can still be moved, deleted and made current).
class SongCollection : public QObject {
    Q_OBJECT
public:
    static constexpr int kMaxLists = 3001;
    static constexpr int kMaxSongs = 3001;
    // Far more than 3001 lists of 3001 songs with long paths take; the other settings files have a
    // much smaller limit.
    static constexpr qint64 kMaxFileSize = qint64(2) << 30;

    enum class InsertResult { Inserted, NameExists, Full };
    enum class AppendResult { Appended, TooManySongs, Unreadable };

    // The content of the file as the collection keeps it.
    struct Table {
        QStringList lines;
        QStringList names;
        QStringList comments;
    };

    explicit SongCollection(SettingsFolder &settings, QObject *parent = nullptr);
    ~SongCollection() override;

    // --- Reading and writing.
    static QString fileName();
    // Reads the file at `path` (safe on any thread).
    static Table read(const QString &path);
    static Table parse(const QStringList &lines);
    // Creates the folder and an empty file when they are missing, as the start does for every
    // settings file; the reading may come later.
    void prepareFile();
    // Reads the file at once.
    void load();
    // Reads the file on a worker thread so that a large collection does not hold up the start;
    // `loaded` tells when it is there. Nothing may change the collection before that.
    void loadInBackground();
    bool isLoaded() const { return m_loaded; }
    bool save();

    // --- The lists.
    int count() const { return static_cast<int>(m_table.lines.size()); }
    bool isEmpty() const { return m_table.lines.isEmpty(); }
    bool isFull() const { return count() >= kMaxLists; }
    const QStringList &names() const { return m_table.names; }
    QString name(int list) const { return m_table.names.value(list); }
    QString comment(int list) const { return m_table.comments.value(list); }
    QString line(int list) const { return m_table.lines.value(list); }
    bool isReadable(int list) const;
    QStringList songs(int list) const;
    bool containsName(const QString &name) const { return m_table.names.contains(name); }

    // --- Changes; each one writes the file.
    // A new list at the top with these songs (no song part when there are none).
    InsertResult insertAtTop(const QString &name, const QString &comment, const QStringList &songs);
    // A new empty list at the top (its song part is one empty song).
    InsertResult insertEmptyAtTop(const QString &name, const QString &comment);
    // New name and comment, the songs kept byte for byte. No check of the name: duplicates may
    // arise. False for a line that cannot be read.
    bool edit(int list, const QString &name, const QString &comment);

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

    void removeLists(const QList<int> &positions);
    // Keeps positions 0 to r, r being (n - 1) / 2 rounded half to even: the older half goes.
    void removeAboutHalf();
    static int keptByHalfRemoval(int count);
    void removeAll();
    // The new order and the moved lists' new positions.
    std::optional<SelectionMoves::Result> moveLists(SelectionMoves::Move move,
                                                    const QList<int> &positions);
    // By name, case-insensitive, in the shared direction, which is then flipped.
    void sortByName(NameSortDirection &direction);

Q_SIGNALS:
    void loaded();
    // The lists or the songs of a list changed (and the file was written).
    void changed();

private:
    void adopt(Table table);
    bool rewriteSongs(int list, const QStringList &songs);
    void setLine(int list, const QString &line);
    void insertLine(const QString &line, const QString &name, const QString &comment);
    void reorder(const QList<int> &order);
    void keepOnly(const QList<bool> &keep);
    void finish();

    SettingsFolder &m_settings;
    Table m_table;
    bool m_loaded = false;
    QString m_path;
    std::unique_ptr<QThread> m_loader;
    Table m_loadedTable;
};

} // namespace kaede
