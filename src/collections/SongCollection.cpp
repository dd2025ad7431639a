#include "collections/SongCollection.h"

#include "collections/CollectionsTexts.h"
#include "collections/SongListRecord.h"
#include "platform/NameSortDirection.h"
#include "platform/RegularFile.h"
#include "settings/LineFile.h"
#include "settings/SettingsFolder.h"

#include <QThread>

namespace kaede {

namespace {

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
    : QObject(parent), m_settings(settings)
{
    m_settings.setSizeLimit(fileName(), kMaxFileSize);
}

SongCollection::~SongCollection()
{
    if (m_loader)
        m_loader->wait();
}

// --- Reading and writing

QString SongCollection::fileName()
{
    return collectionsTexts::songCollectionFile();
}

SongCollection::Table SongCollection::read(const QString &path)
{
    const QByteArray bytes = RegularFile::read(path, kMaxFileSize).value_or(QByteArray());
    return parse(LineFile::fromBytes(bytes).content());
}

SongCollection::Table SongCollection::parse(const QStringList &lines)
{
    Table table;
    table.lines = lines.mid(0, kMaxLists);
    table.names.reserve(table.lines.size());
    table.comments.reserve(table.lines.size());
    for (qsizetype i = 0; i < table.lines.size(); ++i) {
        const SongListRecord::Fields fields = SongListRecord::fieldsOf(table.lines.at(i));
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

void SongCollection::prepareFile()
{
    m_path = m_settings.preparedFilePath(fileName());
}

void SongCollection::load()
{
    prepareFile();
    adopt(read(m_path));
}

void SongCollection::loadInBackground()
{
    if (m_loader)
        return;
    // The worker only reads the file into its own table; the table changes hands on this thread
    // once the worker has finished. The settings folder itself stays on this thread.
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

void SongCollection::adopt(Table table)
{
    m_table = std::move(table);
    m_loaded = true;
    Q_EMIT loaded();
}

bool SongCollection::save()
{
    LineFile file;
    file.setContent(m_table.lines);
    return m_settings.save(fileName(), file);
}

void SongCollection::finish()
{
    save();
    Q_EMIT changed();
}

// --- Reading a list

bool SongCollection::isReadable(int list) const
{
    return list >= 0 && list < count() && SongListRecord::isReadable(m_table.lines.at(list));
}

QStringList SongCollection::songs(int list) const
{
    if (list < 0 || list >= count())
        return {};
    return SongListRecord::songsOf(m_table.lines.at(list));
}

// --- Whole lists

void SongCollection::insertLine(const QString &line, const QString &name, const QString &comment)
{
    m_table.lines.prepend(line);
    m_table.names.prepend(name);
    m_table.comments.prepend(comment);
    finish();
}

SongCollection::InsertResult
SongCollection::insertAtTop(const QString &name, const QString &comment, const QStringList &songs)
{
    // A full collection takes no more lists: none of the stored ones may be pushed out.
    if (isFull() || !m_loaded)
        return InsertResult::Full;
    const QString cleanName = SongListRecord::cleanText(name);
    if (containsName(cleanName))
        return InsertResult::NameExists;
    const QString cleanComment = SongListRecord::cleanText(comment);
    const SongListRecord record{cleanName, cleanSongs(songs).mid(0, kMaxSongs), cleanComment};
    insertLine(record.toLine(), cleanName, cleanComment);
    return InsertResult::Inserted;
}

SongCollection::InsertResult SongCollection::insertEmptyAtTop(const QString &name,
                                                              const QString &comment)
{
    // A full collection takes no more lists: none of the stored ones may be pushed out.
    if (isFull() || !m_loaded)
        return InsertResult::Full;
    const QString cleanName = SongListRecord::cleanText(name);
    if (containsName(cleanName))
        return InsertResult::NameExists;
    const QString cleanComment = SongListRecord::cleanText(comment);
    insertLine(SongListRecord::emptyListLine(cleanName, cleanComment), cleanName, cleanComment);
    return InsertResult::Inserted;
}

bool SongCollection::edit(int list, const QString &name, const QString &comment)
{
    if (!isReadable(list))
        return false;
    const QString cleanName = SongListRecord::cleanText(name);
    const QString cleanComment = SongListRecord::cleanText(comment);
    m_table.lines[list] =
        SongListRecord::withNameAndComment(m_table.lines.at(list), cleanName, cleanComment);
    m_table.names[list] = cleanName;
    m_table.comments[list] = cleanComment;
    finish();
    return true;
}

void SongCollection::reorder(const QList<int> &order)
{
    m_table.lines = SelectionMoves::reordered(m_table.lines, order);
    m_table.names = SelectionMoves::reordered(m_table.names, order);
    m_table.comments = SelectionMoves::reordered(m_table.comments, order);
}

void SongCollection::keepOnly(const QList<bool> &keep)
{
    QList<int> kept;
    for (int i = 0; i < count(); ++i) {
        if (keep.value(i))
            kept.append(i);
    }
    reorder(kept);
}

void SongCollection::removeLists(const QList<int> &positions)
{
    QList<bool> keep(count(), true);
    for (int position : positions) {
        if (position >= 0 && position < count())
            keep[position] = false;
    }
    keepOnly(keep);
    finish();
}

int SongCollection::keptByHalfRemoval(int count)
{
    if (count <= 0)
        return 0;
    const int twiceHalf = count - 1; // r is twiceHalf / 2, rounded half to even
    int r = twiceHalf / 2;
    if (twiceHalf % 2 != 0 && r % 2 != 0)
        ++r;
    return r + 1;
}

void SongCollection::removeAboutHalf()
{
    const int kept = keptByHalfRemoval(count());
    QList<bool> keep(count(), false);
    for (int i = 0; i < kept; ++i)
        keep[i] = true;
    keepOnly(keep);
    finish();
}

void SongCollection::removeAll()
{
    m_table = {};
    finish();
}

std::optional<SelectionMoves::Result> SongCollection::moveLists(SelectionMoves::Move move,
                                                                const QList<int> &positions)
{
    auto moved = SelectionMoves::apply(move, count(), positions);
    if (!moved)
        return std::nullopt;
    reorder(moved->order);
    finish();
    return moved;
}

void SongCollection::sortByName(NameSortDirection &direction)
{
    reorder(SelectionMoves::sortedOrder(m_table.names, direction.isAscending()));
    direction.flip();
    finish();
}

// --- The songs of one list

void SongCollection::setLine(int list, const QString &line)
{
    m_table.lines[list] = line;
}

bool SongCollection::rewriteSongs(int list, const QStringList &songs)
{
    if (!isReadable(list))
        return false;
    const SongListRecord record{m_table.names.at(list), songs.mid(0, kMaxSongs),
                                m_table.comments.at(list)};
    setLine(list, record.toLine());
    finish();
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
    rewriteSongs(list, all);
    return AppendResult::Appended;
}

bool SongCollection::removeSongs(int list, const QList<int> &positions)
{
    if (!isReadable(list))
        return false;
    const QStringList all = songs(list);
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
    return moved->selected;
}

QString SongCollection::songSortKey(const QString &path, int position)
{
    return path + QStringLiteral("%1").arg(position, 4, 10, QLatin1Char('0'));
}

bool SongCollection::sortSongs(int list, NameSortDirection &direction)
{
    if (!isReadable(list))
        return false;
    const QStringList all = songs(list);
    QStringList keys;
    keys.reserve(all.size());
    for (int i = 0; i < all.size(); ++i)
        keys.append(songSortKey(all.at(i), i));
    const QList<int> order = SelectionMoves::sortedOrder(keys, direction.isAscending());
    direction.flip();
    return rewriteSongs(list, SelectionMoves::reordered(all, order));
}

} // namespace kaede
