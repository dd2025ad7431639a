#pragma once

#include "collections/BookmarkListRecord.h"
#include "collections/SelectionMoves.h"

#include <QList>
#include <QObject>
#include <QStringList>

#include <memory>
#include <optional>

class QThread;

namespace kaede {

class NameSortDirection;
class SettingsFolder;

// The collection of named bookmark lists, "栞集.txt": an ordered table of at most 3001 lists, new
// ones at the top. The lines of the file are what it keeps (one list a line, exactly as it stands
// in the file); names and comments are read from them once, bookmarks whenever they are asked
// for. Every change rewrites the whole file at once.
//
// A line that lacks one of its four list markers is kept as it stands and written back unchanged;
// it shows a name that says it could not be read and has no bookmarks, and the changes that would
// rewrite it are refused (it can still be moved, sorted and deleted).
class BookmarkCollection : public QObject {
    Q_OBJECT
public:
    static constexpr int kMaxLists = 3001;
    static constexpr int kMaxEntries = BookmarkListRecord::kMaxEntries;
    // Far more than 3001 lists of 3001 bookmarks with long addresses take.
    static constexpr qint64 kMaxFileSize = qint64(2) << 30;

    enum class InsertResult { Inserted, NameExists, Full };
    enum class AppendResult { Appended, TooManyEntries, Unreadable };

    struct Table {
        QStringList lines;
        QStringList names;
        QStringList comments;
    };

    explicit BookmarkCollection(SettingsFolder &settings, QObject *parent = nullptr);
    ~BookmarkCollection() override;

    // --- Reading and writing.
    static QString fileName();
    // Reads the file at `path` (safe on any thread).
    static Table read(const QString &path);
    static Table parse(const QStringList &lines);
    // Creates the folder and an empty file when they are missing.
    void prepareFile();
    void load();
    // Reads the file on a worker thread; `loaded` tells when it is there. Nothing may change the
    // collection before that.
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
    const QStringList &lines() const { return m_table.lines; }
    bool isReadable(int list) const;
    QList<BookmarkEntry> entries(int list) const;
    bool containsName(const QString &name) const { return m_table.names.contains(name); }

    // --- Changes; each one writes the file and tells `changed`.
    // A new list at the top with these bookmarks (an empty entry part when there are none).
    // Bookmarks without an address are left out: one would end the list when it is read.
    InsertResult insertAtTop(const QString &name, const QString &comment,
                             const QList<BookmarkEntry> &entries);
    // A new list created empty (its entry part is one empty bookmark).
    InsertResult insertEmptyAtTop(const QString &name, const QString &comment);
    // New name and comment, the bookmarks kept exactly. The dialog has checked the name.
    bool edit(int list, const QString &name, const QString &comment);
    bool renameEntry(int list, int entry, const QString &title);
    // After the list's last bookmark (a list created empty loses its empty bookmark).
    AppendResult appendEntries(int list, const QList<BookmarkEntry> &entries);
    bool removeEntries(int list, const QList<int> &positions);
    // The moved bookmarks' new positions.
    std::optional<QList<int>> moveEntries(int list, SelectionMoves::Move move,
                                          const QList<int> &positions);
    // By title, case-insensitive, then by old position, in `direction`, which is then flipped.
    bool sortEntries(int list, NameSortDirection &direction);

    void removeLists(const QList<int> &positions);
    std::optional<SelectionMoves::Result> moveLists(SelectionMoves::Move move,
                                                    const QList<int> &positions);
    // By name, case-insensitive, then by old position, in `direction`, which is then flipped.
    void sortByName(NameSortDirection &direction);
    // The key of each sort: the text followed by its position in four digits.
    static QString sortKey(const QString &text, int position);

Q_SIGNALS:
    void loaded();
    void changed();

private:
    void adopt(Table table);
    void finish();
    bool rewriteEntries(int list, const QList<BookmarkEntry> &entries);
    void insertLine(const QString &line, const QString &name, const QString &comment);
    void reorder(const QList<int> &order);
    static QList<BookmarkEntry> cleanEntries(const QList<BookmarkEntry> &entries);

    SettingsFolder &m_settings;
    Table m_table;
    bool m_loaded = false;
    QString m_path;
    std::unique_ptr<QThread> m_loader;
    Table m_loadedTable;
};

} // namespace kaede
