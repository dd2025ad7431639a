#pragma once

#include "collections/NamedListLineFormat.h"
#include "collections/SelectionMoves.h"

#include <QList>
#include <QObject>
#include <QStringList>

#include <memory>
#include <optional>

class QThread;

namespace kaede {

class SettingsFolder;

// An ordered table of at most 3001 named lists kept as the lines of one settings file, one list a
// line exactly as it stands in the file. Names and comments are read from the lines once, the
// rest of a list whenever it is asked for. Every change rewrites the whole file at once.
//
// A line that lacks its name or comment markers is kept exactly as it stands and written back
// unchanged; it shows a name that says it could not be read, and the changes that would rewrite
// it are refused (it can still be moved, sorted and deleted).
class NamedListStore : public QObject {
    Q_OBJECT
public:
    static constexpr int kMaxLists = 3001;
    // Far more than 3001 lists of 3001 long items take; the other settings files have a much
    // smaller limit.
    static constexpr qint64 kMaxFileSize = qint64(2) << 30;

    enum class InsertResult { Inserted, NameExists, Full };

    // The content of the file as the store keeps it.
    struct Table {
        QStringList lines;
        QStringList names;
        QStringList comments;
    };

    ~NamedListStore() override;

    // --- Reading and writing.
    // Reads the file at `path` (safe on any thread).
    static Table read(const QString &path, const NamedListLineFormat &format);
    static Table parse(const QStringList &lines, const NamedListLineFormat &format);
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
    const QStringList &lines() const { return m_table.lines; }
    bool isReadable(int list) const;
    bool containsName(const QString &name) const { return m_table.names.contains(name); }

    // --- Changes; each one writes the file and tells `changed`.
    // A new list created empty at the top.
    InsertResult insertEmptyAtTop(const QString &name, const QString &comment);
    // New name and comment, the rest of the line kept exactly. No check of the name: the dialogs
    // check it. False for a line that cannot be read.
    bool edit(int list, const QString &name, const QString &comment);
    void removeLists(const QList<int> &positions);
    // The new order and the moved lists' new positions.
    std::optional<SelectionMoves::Result> moveLists(SelectionMoves::Move move,
                                                    const QList<int> &positions);

Q_SIGNALS:
    void loaded();
    // The lists or the content of a list changed (and the file was written).
    void changed();

protected:
    NamedListStore(SettingsFolder &settings, const QString &fileName,
                   const NamedListLineFormat &format, QObject *parent);

    // A new list at the top, its line made by `lineOf` from the cleaned name and comment; refused
    // when the store is full (none of the stored lists may be pushed out) or has the name.
    template <typename LineOf>
    InsertResult insertAtTop(const QString &name, const QString &comment, LineOf lineOf)
    {
        if (isFull() || !m_loaded)
            return InsertResult::Full;
        const QString cleanName = m_format.cleanText(name);
        if (containsName(cleanName))
            return InsertResult::NameExists;
        const QString cleanComment = m_format.cleanText(comment);
        insertLine(lineOf(cleanName, cleanComment), cleanName, cleanComment);
        return InsertResult::Inserted;
    }
    // The list's line, with the same name and comment, is replaced and the file written.
    void replaceLine(int list, const QString &line);
    // The lists in this order (positions of the old order); the file is written.
    void reorderLists(const QList<int> &order);

private:
    void adopt(Table table);
    void insertLine(const QString &line, const QString &name, const QString &comment);
    void reorder(const QList<int> &order);
    void finish();

    SettingsFolder &m_settings;
    const QString m_fileName;
    const NamedListLineFormat m_format;
    Table m_table;
    bool m_loaded = false;
    QString m_path;
    std::unique_ptr<QThread> m_loader;
    Table m_loadedTable;
};

} // namespace kaede
