/*
 * Keeps one settings file of named lists in memory as parallel lists of lines, names and comments,
 * filled by parse at once through load or on a worker thread through loadInBackground. Each change
 * edits the table and then calls finish, which writes the whole file and emits changed.
 */
#include "collections/NamedListStore.h"

#include "collections/CollectionsTexts.h"
#include "platform/RegularFile.h"
#include "settings/LineFile.h"
#include "settings/SettingsFolder.h"

#include <QThread>

namespace kaede {

NamedListStore::NamedListStore(SettingsFolder &settings, const QString &fileName,
                               const NamedListLineFormat &format, QObject *parent)
    : QObject(parent), m_settings(settings), m_fileName(fileName), m_format(format)
{
    m_settings.setSizeLimit(m_fileName, kMaxFileSize);
}

NamedListStore::~NamedListStore()
{
    // The worker writes this object's m_loadedTable, so it must finish before the object is
    // destroyed.
    if (m_loader)
        m_loader->wait();
}

// --- Reading and writing

NamedListStore::Table NamedListStore::read(const QString &path, const NamedListLineFormat &format)
{
    // When RegularFile::read yields no value, the bytes are empty and so is the table.
    const QByteArray bytes = RegularFile::read(path, kMaxFileSize).value_or(QByteArray());
    return parse(LineFile::fromBytes(bytes).content(), format);
}

NamedListStore::Table NamedListStore::parse(const QStringList &lines,
                                            const NamedListLineFormat &format)
{
    Table table;
    // Lines past the 3001st are dropped: a file of 3005 lines keeps 3001, and the next save writes
    // only those.
    table.lines = lines.mid(0, kMaxLists);
    table.names.reserve(table.lines.size());
    table.comments.reserve(table.lines.size());
    for (qsizetype i = 0; i < table.lines.size(); ++i) {
        const NamedListLineFormat::Heading heading = format.headingOf(table.lines.at(i));
        if (heading.readable) {
            table.names.append(heading.name.toString());
            table.comments.append(heading.comment.toString());
        } else {
            table.names.append(collectionsTexts::unreadableListName(static_cast<int>(i) + 1));
            table.comments.append(QString());
        }
    }
    return table;
}

void NamedListStore::prepareFile()
{
    m_path = m_settings.preparedFilePath(m_fileName);
}

void NamedListStore::load()
{
    prepareFile();
    adopt(read(m_path, m_format));
}

void NamedListStore::loadInBackground()
{
    // m_loader is never reset, so a store loads in the background at most once.
    if (m_loader)
        return;
    // The worker only reads the file into its own table; the table changes hands on this thread
    // once the worker has finished. The settings folder itself stays on this thread.
    if (m_path.isEmpty())
        prepareFile();
    const QString path = m_path;
    const NamedListLineFormat format = m_format;
    // The path and format are copied into the lambda, and the worker writes only m_loadedTable.
    m_loader.reset(QThread::create([this, path, format] { m_loadedTable = read(path, format); }));
    connect(m_loader.get(), &QThread::finished, this, [this] {
        // finished comes from the worker thread, so this slot runs queued on the store's thread;
        // if load() already ran, its table stays and the worker's is dropped.
        if (!m_loaded)
            adopt(std::move(m_loadedTable));
        m_loadedTable = {};
    });
    m_loader->start(QThread::LowPriority);
}

void NamedListStore::adopt(Table table)
{
    m_table = std::move(table);
    m_loaded = true;
    Q_EMIT loaded();
}

bool NamedListStore::save()
{
    LineFile file;
    file.setContent(m_table.lines);
    return m_settings.save(m_fileName, file);
}

void NamedListStore::finish()
{
    save();
    Q_EMIT changed();
}

bool NamedListStore::isReadable(int list) const
{
    // Out-of-range lists count as unreadable, and the heading is parsed again from the line on
    // each call.
    return list >= 0 && list < count() && m_format.headingOf(m_table.lines.at(list)).readable;
}

// --- Changes

void NamedListStore::insertLine(const QString &line, const QString &name, const QString &comment)
{
    m_table.lines.prepend(line);
    m_table.names.prepend(name);
    m_table.comments.prepend(comment);
    finish();
}

NamedListStore::InsertResult NamedListStore::insertEmptyAtTop(const QString &name,
                                                              const QString &comment)
{
    // insertAtTop also answers Full while the store is not yet loaded.
    return insertAtTop(name, comment, m_format.emptyListLine);
}

bool NamedListStore::edit(int list, const QString &name, const QString &comment)
{
    if (!isReadable(list))
        return false;
    const QString cleanName = m_format.cleanText(name);
    const QString cleanComment = m_format.cleanText(comment);
    m_table.lines[list] =
        m_format.withNameAndComment(m_table.lines.at(list), cleanName, cleanComment);
    m_table.names[list] = cleanName;
    m_table.comments[list] = cleanComment;
    finish();
    return true;
}

void NamedListStore::replaceLine(int list, const QString &line)
{
    m_table.lines[list] = line;
    finish();
}

void NamedListStore::reorder(const QList<int> &order)
{
    // order lists old positions; a position it leaves out is dropped, which removeLists relies on
    // to delete.
    m_table.lines = SelectionMoves::reordered(m_table.lines, order);
    m_table.names = SelectionMoves::reordered(m_table.names, order);
    m_table.comments = SelectionMoves::reordered(m_table.comments, order);
}

void NamedListStore::reorderLists(const QList<int> &order)
{
    reorder(order);
    finish();
}

void NamedListStore::removeLists(const QList<int> &positions)
{
    // The flags make out-of-range and repeated positions harmless: of 5 lists, positions {1, 3, 3,
    // 9} keep {0, 2, 4}.
    QList<bool> removed(count(), false);
    for (int position : positions) {
        if (position >= 0 && position < count())
            removed[position] = true;
    }
    QList<int> kept;
    for (int i = 0; i < count(); ++i) {
        if (!removed.at(i))
            kept.append(i);
    }
    reorderLists(kept);
}

std::optional<SelectionMoves::Result> NamedListStore::moveLists(SelectionMoves::Move move,
                                                                const QList<int> &positions)
{
    auto moved = SelectionMoves::apply(move, count(), positions);
    // A move that SelectionMoves refuses leaves the lists and the file untouched.
    if (!moved)
        return std::nullopt;
    reorderLists(moved->order);
    return moved;
}

} // namespace kaede
