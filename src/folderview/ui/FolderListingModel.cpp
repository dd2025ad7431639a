/*
 * Lists one folder as a flat item model shared by the folder views. setFolder empties the model
 * and calls read, which lists and sorts the folder on a detached thread and posts the entries back
 * through the shared Sink; take keeps only the answer of the latest generation. A directory
 * watcher restarts a short timer on each change, and its timeout reads the folder again without a
 * second loaded signal. m_rows maps each name to its row, so paths, previews and persistent
 * indexes find their rows without a scan.
 */
#include "folderview/ui/FolderListingModel.h"

#include "folderview/FolderListing.h"
#include "folderview/FolderViewTexts.h"
#include "folderview/ui/FolderViewThumbnails.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLocale>
#include <QMutex>

#include <thread>

namespace kaede {

namespace {

// A folder that does not answer (a hung network mount) is shown empty after this.
constexpr int kLoadGuardMs = 3000;
// Changes come in bursts (a copy of many files): the folder is read again once they settle.
constexpr int kChangeDelayMs = 300;

} // namespace

// Where the reading threads deliver: the model while it exists. A thread that is still reading
// when the model goes (a slow disk) finds nobody and drops its answer.
struct FolderListingModel::Sink {
    // Held by a thread from its check of model through its post, and by the destructor while it
    // clears model, so no thread starts posting once the model is being destroyed.
    QMutex mutex;
    FolderListingModel *model = nullptr;
};

// The model and every reading thread hold the same shared_ptr, so the Sink outlives the model for
// threads still reading.
FolderListingModel::FolderListingModel(FolderViewThumbnails *thumbnails, QObject *parent)
    : QAbstractItemModel(parent), m_thumbnails(thumbnails), m_sink(std::make_shared<Sink>())
{
    m_sink->model = this;
    m_changeDelay.setSingleShot(true);
    m_changeDelay.setInterval(kChangeDelayMs);
    m_loadGuard.setSingleShot(true);
    m_loadGuard.setInterval(kLoadGuardMs);
    // Each change restarts the single-shot delay: changes 100 ms apart give one read 300 ms after
    // the last of them.
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this,
            [this] { m_changeDelay.start(); });
    connect(&m_changeDelay, &QTimer::timeout, this, [this] { read(true); });
    // Ends loading when the reading thread has not answered in time, so loaded still comes.
    connect(&m_loadGuard, &QTimer::timeout, this, &FolderListingModel::finishLoading);
    connect(m_thumbnails, &FolderViewThumbnails::previewReady, this,
            &FolderListingModel::onPreviewReady);
}

FolderListingModel::~FolderListingModel()
{
    QMutexLocker lock(&m_sink->mutex);
    m_sink->model = nullptr;
}

void FolderListingModel::setFolder(const QString &folder)
{
    // The watcher then follows only the new folder; removePaths is called only when something is
    // watched.
    if (!m_watcher.directories().isEmpty())
        m_watcher.removePaths(m_watcher.directories());
    // A reread still pending for the previous folder is dropped.
    m_changeDelay.stop();
    beginResetModel();
    m_folder = folder;
    m_entries.clear();
    m_rows.clear();
    endResetModel();
    m_loading = true;
    m_watcher.addPath(folder);
    read(false);
    // take or the guard, whichever comes first, ends loading; finishLoading lets only the first of
    // them emit.
    m_loadGuard.start();
}

void FolderListingModel::read(bool again)
{
    // Example: setFolder("A") reads with 1, setFolder("B") with 2; A's answer arrives carrying 1
    // and take drops it.
    const int generation = ++m_generation;
    // Copies, since the thread must not read the model's members.
    const QString folder = m_folder;
    const int column = m_sortColumn;
    const Qt::SortOrder order = m_sortOrder;
    std::shared_ptr<Sink> sink = m_sink;
    // A thread of its own, never waited for: a folder on a hung mount must not hold up the
    // program's end.
    std::thread([sink, folder, column, order, generation, again] {
        QList<FolderEntry> entries = FolderListing::read(folder);
        FolderListing::sort(entries, column, order);
        QMutexLocker lock(&sink->mutex);
        if (FolderListingModel *model = sink->model) {
            QMetaObject::invokeMethod(
                model,
                [model, generation, entries = std::move(entries), column, order, again]() mutable {
                    // The sort may have changed while the thread was reading; the entries are put
                    // in the current order before they are taken.
                    if (column != model->m_sortColumn || order != model->m_sortOrder)
                        FolderListing::sort(entries, model->m_sortColumn, model->m_sortOrder);
                    model->take(generation, std::move(entries), again);
                },
                Qt::QueuedConnection);
        }
    }).detach();
}

void FolderListingModel::take(int generation, QList<FolderEntry> entries, bool again)
{
    if (generation != m_generation)
        return;
    beginResetModel();
    m_entries = std::move(entries);
    reindex();
    endResetModel();
    // A reread replaces the rows but leaves loaded at one signal per setFolder.
    if (!again)
        finishLoading();
}

void FolderListingModel::finishLoading()
{
    if (!m_loading)
        return;
    m_loading = false;
    m_loadGuard.stop();
    Q_EMIT loaded(m_folder);
}

void FolderListingModel::reindex()
{
    m_rows.clear();
    m_rows.reserve(m_entries.size());
    // A repeated name keeps the last of its rows.
    for (int row = 0; row < m_entries.size(); ++row)
        m_rows.insert(m_entries.at(row).name, row);
}

void FolderListingModel::setPreviewsShown(bool shown)
{
    if (m_previews == shown)
        return;
    m_previews = shown;
    if (!shown)
        m_thumbnails->dropWaiting();
}

QString FolderListingModel::filePath(int row) const
{
    const QString &name = m_entries.at(row).name;
    // Example: folder "/" and "a" give "/a", folder "/home" gives "/home/a".
    return m_folder.endsWith(u'/') ? m_folder + name : m_folder + u'/' + name;
}

int FolderListingModel::rowOf(const QString &path) const
{
    const qsizetype slash = path.lastIndexOf(u'/');
    if (slash < 0 || m_entries.isEmpty())
        return -1;
    const int row = m_rows.value(path.mid(slash + 1), -1);
    // The full path is compared too: with folder "/a", "/b/x.txt" finds the row of "x.txt" but
    // gives -1.
    return row >= 0 && filePath(row) == path ? row : -1;
}

QModelIndex FolderListingModel::index(int row, int column, const QModelIndex &parent) const
{
    // Flat: only the invisible root has rows.
    if (parent.isValid() || row < 0 || row >= m_entries.size() || column < 0 ||
        column >= FolderListing::ColumnCount)
        return {};
    return createIndex(row, column);
}

QModelIndex FolderListingModel::parent(const QModelIndex &) const
{
    return {};
}

int FolderListingModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_entries.size());
}

int FolderListingModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : FolderListing::ColumnCount;
}

bool FolderListingModel::hasChildren(const QModelIndex &parent) const
{
    return !parent.isValid() && !m_entries.isEmpty();
}

Qt::ItemFlags FolderListingModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

QIcon FolderListingModel::iconOf(const FolderEntry &entry) const
{
    const qsizetype dot = entry.name.lastIndexOf(u'.');
    // Cache key: "/" for folders, the lowercased extension otherwise ("Photo.JPG" gives ".jpg"); a
    // name with no dot or only a leading one (".profile") gets the empty key, so all such files
    // share one icon.
    const QString key = entry.isDir ? QStringLiteral("/")
                        : dot > 0   ? entry.name.mid(dot).toLower()
                                    : QString();
    const auto known = m_icons.constFind(key);
    if (known != m_icons.constEnd())
        return *known;
    QIcon icon = entry.isDir ? m_iconProvider.icon(QAbstractFileIconProvider::Folder)
                             : m_iconProvider.icon(QFileInfo(m_folder + u'/' + entry.name));
    // An empty icon from the provider becomes the generic file icon.
    if (icon.isNull())
        icon = m_iconProvider.icon(QAbstractFileIconProvider::File);
    m_icons.insert(key, icon);
    return icon;
}

QVariant FolderListingModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_entries.size())
        return {};
    const FolderEntry &entry = m_entries.at(index.row());
    // Answered for every column, not only the name.
    if (role == FilePathRole)
        return filePath(index.row());
    switch (index.column()) {
    case FolderListing::NameColumn:
        if (role == Qt::DisplayRole)
            return entry.name;
        if (role == Qt::DecorationRole) {
            if (m_previews && !entry.isDir && FolderViewThumbnails::isPictureName(entry.name)) {
                const QIcon preview = m_thumbnails->preview(filePath(index.row()), entry.modified);
                // No preview yet: the plain icon is shown, and onPreviewReady asks for a repaint
                // once it is made.
                if (!preview.isNull())
                    return preview;
            }
            return iconOf(entry);
        }
        break;
    case FolderListing::SizeColumn:
        if (role == Qt::DisplayRole)
            return entry.isDir ? QString() : QLocale().formattedDataSize(entry.size);
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        break;
    case FolderListing::TypeColumn:
        if (role == Qt::DisplayRole)
            return FolderListing::typeOf(entry);
        break;
    case FolderListing::ModifiedColumn:
        if (role == Qt::DisplayRole)
            return QLocale().toString(QDateTime::fromMSecsSinceEpoch(entry.modified),
                                      QLocale::ShortFormat);
        break;
    default:
        break;
    }
    return {};
}

QVariant FolderListingModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    const QStringList titles = folderviewTexts::columnTitles();
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < titles.size())
        return titles.at(section);
    return QAbstractItemModel::headerData(section, orientation, role);
}

// The entries change places; whatever the views hold on to (the focused entry, the selection)
// follows its entry.
void FolderListingModel::sort(int column, Qt::SortOrder order)
{
    // Stored even for an empty model, so the next read and any answer in flight use this order.
    m_sortColumn = column;
    m_sortOrder = order;
    if (m_entries.isEmpty())
        return;
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Persistent indexes are remembered by name before the sort and pointed at each name's new row
    // after it.
    const QModelIndexList before = persistentIndexList();
    QStringList names;
    for (const QModelIndex &index : before)
        names.append(m_entries.at(index.row()).name);
    FolderListing::sort(m_entries, column, order);
    reindex();
    QModelIndexList after;
    for (int i = 0; i < before.size(); ++i)
        after.append(createIndex(m_rows.value(names.at(i)), before.at(i).column()));
    changePersistentIndexList(before, after);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void FolderListingModel::onPreviewReady(const QString &path)
{
    // Only the name cell of the path's row is repainted; paths outside this folder or with
    // previews off are ignored.
    if (!m_previews)
        return;
    const int row = rowOf(path);
    if (row >= 0)
        Q_EMIT dataChanged(index(row, 0), index(row, 0), {Qt::DecorationRole});
}

} // namespace kaede
