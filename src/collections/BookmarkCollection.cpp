#include "collections/BookmarkCollection.h"

#include "collections/CollectionsTexts.h"
#include "platform/NameSortDirection.h"
#include "platform/RegularFile.h"
#include "settings/LineFile.h"
#include "settings/SettingsFolder.h"

#include <QThread>

namespace kaede {

BookmarkCollection::BookmarkCollection(SettingsFolder &settings, QObject *parent)
    : QObject(parent), m_settings(settings)
{
    m_settings.setSizeLimit(fileName(), kMaxFileSize);
}

BookmarkCollection::~BookmarkCollection()
{
    if (m_loader)
        m_loader->wait();
}

// --- Reading and writing

QString BookmarkCollection::fileName()
{
    return collectionsTexts::bookmarkCollectionFile();
}

BookmarkCollection::Table BookmarkCollection::read(const QString &path)
{
    const QByteArray bytes = RegularFile::read(path, kMaxFileSize).value_or(QByteArray());
    return parse(LineFile::fromBytes(bytes).content());
}

BookmarkCollection::Table BookmarkCollection::parse(const QStringList &lines)
{
    Table table;
    table.lines = lines.mid(0, kMaxLists);
    table.names.reserve(table.lines.size());
    table.comments.reserve(table.lines.size());
    for (qsizetype i = 0; i < table.lines.size(); ++i) {
        const BookmarkListRecord::Fields fields = BookmarkListRecord::fieldsOf(table.lines.at(i));
        if (fields.readable) {
            table.names.append(fields.name.toString());
            table.comments.append(fields.comment.toString());
        } else {
            table.names.append(collectionsTexts::unreadableListName(static_cast<int>(i) + 1));
            table.comments.append(QString());
        }
    }
    return table;
}

void BookmarkCollection::prepareFile()
{
    m_path = m_settings.preparedFilePath(fileName());
}

void BookmarkCollection::load()
{
    prepareFile();
    adopt(read(m_path));
}

void BookmarkCollection::loadInBackground()
{
    if (m_loader)
        return;
    // The worker only reads the file into its own table, which changes hands on this thread once
    // the worker has finished.
    if (m_path.isEmpty())
        prepareFile();
    const QString path = m_path;
    m_loader.reset(QThread::create([this, path] { m_loadedTable = read(path); }));
    connect(m_loader.get(), &QThread::finished, this, [this] {
        if (!m_loaded)
            adopt(std::move(m_loadedTable));
        m_loadedTable = {};
    });
    m_loader->start(QThread::LowPriority);
}

void BookmarkCollection::adopt(Table table)
{
    m_table = std::move(table);
    m_loaded = true;
    Q_EMIT loaded();
}

bool BookmarkCollection::save()
{
    LineFile file;
    file.setContent(m_table.lines);
    return m_settings.save(fileName(), file);
}

void BookmarkCollection::finish()
{
    save();
    Q_EMIT changed();
}

// --- Reading a list

bool BookmarkCollection::isReadable(int list) const
{
    return list >= 0 && list < count() && BookmarkListRecord::isReadable(m_table.lines.at(list));
}

QList<BookmarkEntry> BookmarkCollection::entries(int list) const
{
    if (list < 0 || list >= count())
        return {};
    const QString &line = m_table.lines.at(list);
    return BookmarkListRecord::entriesOf(BookmarkListRecord::fieldsOf(line).entryPart);
}

// --- Whole lists

QList<BookmarkEntry> BookmarkCollection::cleanEntries(const QList<BookmarkEntry> &entries)
{
    QList<BookmarkEntry> clean;
    clean.reserve(entries.size());
    for (const BookmarkEntry &entry : entries) {
        const BookmarkEntry each{BookmarkListRecord::cleanText(entry.address),
                                 BookmarkListRecord::cleanText(entry.title)};
        if (!each.address.isEmpty())
            clean.append(each);
    }
    return clean;
}

void BookmarkCollection::insertLine(const QString &line, const QString &name,
                                    const QString &comment)
{
    m_table.lines.prepend(line);
    m_table.names.prepend(name);
    m_table.comments.prepend(comment);
    finish();
}

BookmarkCollection::InsertResult
BookmarkCollection::insertAtTop(const QString &name, const QString &comment,
                                const QList<BookmarkEntry> &entries)
{
    // A full collection takes no more lists: none of the stored ones may be pushed out.
    if (isFull() || !m_loaded)
        return InsertResult::Full;
    const QString cleanName = BookmarkListRecord::cleanText(name);
    if (containsName(cleanName))
        return InsertResult::NameExists;
    const QString cleanComment = BookmarkListRecord::cleanText(comment);
    const BookmarkListRecord record{cleanName, cleanEntries(entries), cleanComment};
    insertLine(record.toLine(), cleanName, cleanComment);
    return InsertResult::Inserted;
}

BookmarkCollection::InsertResult BookmarkCollection::insertEmptyAtTop(const QString &name,
                                                                      const QString &comment)
{
    if (isFull() || !m_loaded)
        return InsertResult::Full;
    const QString cleanName = BookmarkListRecord::cleanText(name);
    if (containsName(cleanName))
        return InsertResult::NameExists;
    const QString cleanComment = BookmarkListRecord::cleanText(comment);
    insertLine(BookmarkListRecord::emptyListLine(cleanName, cleanComment), cleanName, cleanComment);
    return InsertResult::Inserted;
}

bool BookmarkCollection::edit(int list, const QString &name, const QString &comment)
{
    if (!isReadable(list))
        return false;
    const QString cleanName = BookmarkListRecord::cleanText(name);
    const QString cleanComment = BookmarkListRecord::cleanText(comment);
    m_table.lines[list] =
        BookmarkListRecord::withNameAndComment(m_table.lines.at(list), cleanName, cleanComment);
    m_table.names[list] = cleanName;
    m_table.comments[list] = cleanComment;
    finish();
    return true;
}

void BookmarkCollection::reorder(const QList<int> &order)
{
    m_table.lines = SelectionMoves::reordered(m_table.lines, order);
    m_table.names = SelectionMoves::reordered(m_table.names, order);
    m_table.comments = SelectionMoves::reordered(m_table.comments, order);
}

void BookmarkCollection::removeLists(const QList<int> &positions)
{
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
    reorder(kept);
    finish();
}

std::optional<SelectionMoves::Result> BookmarkCollection::moveLists(SelectionMoves::Move move,
                                                                    const QList<int> &positions)
{
    auto moved = SelectionMoves::apply(move, count(), positions);
    if (!moved)
        return std::nullopt;
    reorder(moved->order);
    finish();
    return moved;
}

QString BookmarkCollection::sortKey(const QString &text, int position)
{
    return text + QStringLiteral("%1").arg(position, 4, 10, QLatin1Char('0'));
}

void BookmarkCollection::sortByName(NameSortDirection &direction)
{
    QStringList keys;
    keys.reserve(count());
    for (int i = 0; i < count(); ++i)
        keys.append(sortKey(m_table.names.at(i), i));
    reorder(SelectionMoves::sortedOrder(keys, direction.isAscending()));
    direction.flip();
    finish();
}

// --- The bookmarks of one list

bool BookmarkCollection::rewriteEntries(int list, const QList<BookmarkEntry> &entries)
{
    if (!isReadable(list))
        return false;
    m_table.lines[list] = BookmarkListRecord::withEntries(m_table.lines.at(list), entries);
    finish();
    return true;
}

bool BookmarkCollection::renameEntry(int list, int entry, const QString &title)
{
    QList<BookmarkEntry> all = entries(list);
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
