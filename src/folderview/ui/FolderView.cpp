#include "folderview/ui/FolderView.h"

#include "folderview/FolderViewModes.h"
#include "folderview/ui/FolderViewCellDelegate.h"
#include "folderview/ui/FolderViewThumbnails.h"
#include "folderview/ui/FolderViewTileDelegate.h"

#include <QDir>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QListView>
#include <QTreeView>

namespace kaede {

namespace {

// A folder whose listing never reports back (a hung network mount) still completes after this.
constexpr int kLoadGuardMs = 3000;

// Icon edge and grid cell of each mode that the list view shows, in pixels at 96 dpi.
struct ListLook {
    QListView::ViewMode viewMode;
    QListView::Flow flow;
    int icon;
    QSize grid; // a zero height: one text line
    bool wordWrap;
};

ListLook lookOf(int mode)
{
    switch (mode) {
    case FolderViewModes::Thumbnails:
        return {QListView::IconMode, QListView::LeftToRight, 96, {124, 140}, true};
    case FolderViewModes::Tiles:
        return {QListView::ListMode, QListView::LeftToRight, 48, {280, 60}, false};
    case FolderViewModes::Icons:
        return {QListView::IconMode, QListView::LeftToRight, 32, {100, 76}, true};
    default: // the list: columns of small icons, filled top to bottom
        return {QListView::ListMode, QListView::TopToBottom, 16, {240, 0}, false};
    }
}

QString normalized(const QString &path)
{
    return QDir::cleanPath(QDir::fromNativeSeparators(path));
}

} // namespace

FolderView::FolderView(QWidget *parent)
    : QStackedWidget(parent), m_model(new QFileSystemModel(this)),
      m_thumbnails(new FolderViewThumbnails(this)), m_tiles(new FolderViewTileDelegate(this)),
      m_plain(new FolderViewCellDelegate(this)), m_list(new QListView(this)),
      m_details(new QTreeView(this))
{
    m_model->setReadOnly(true);
    m_model->setIconProvider(&m_icons);
    m_thumbnails->setFileSystemModel(m_model);
    buildListView();
    buildDetailsView();
    addWidget(m_list);
    addWidget(m_details);
    setViewMode(FolderViewModes::Details);

    m_loadGuard.setSingleShot(true);
    m_loadGuard.setInterval(kLoadGuardMs);
    connect(&m_loadGuard, &QTimer::timeout, this, &FolderView::finishLoading);
    connect(m_model, &QFileSystemModel::directoryLoaded, this, &FolderView::onDirectoryLoaded);
    connect(m_list, &QAbstractItemView::activated, this, &FolderView::onActivated);
    connect(m_details, &QAbstractItemView::activated, this, &FolderView::onActivated);
}

FolderView::~FolderView()
{
    // The model's listing thread uses the icons: it stops with the model, before they go.
    delete m_model;
}

void FolderView::buildListView()
{
    m_list->setModel(m_thumbnails);
    m_list->setResizeMode(QListView::Adjust);
    // Every cell has the size of the grid: a folder of thousands is laid out without measuring
    // each of its names.
    m_list->setUniformItemSizes(true);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setTextElideMode(Qt::ElideRight);
}

void FolderView::buildDetailsView()
{
    m_details->setModel(m_thumbnails);
    m_details->setSelectionModel(m_list->selectionModel());
    m_details->setRootIsDecorated(false);
    m_details->setItemsExpandable(false);
    m_details->setUniformRowHeights(true);
    m_details->setSelectionMode(QAbstractItemView::ExtendedSelection);
    QHeaderView *header = m_details->header();
    header->setSortIndicator(0, Qt::AscendingOrder);
    m_details->setSortingEnabled(true);
    header->setStretchLastSection(false);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    // Fixed widths: measuring the contents would read every row of a large folder.
    header->setSectionResizeMode(1, QHeaderView::Interactive);
    header->setSectionResizeMode(2, QHeaderView::Interactive);
    header->setSectionResizeMode(3, QHeaderView::Interactive);
    header->resizeSection(1, 90);
    header->resizeSection(2, 140);
    header->resizeSection(3, 150);
}

void FolderView::showFolder(const QString &path)
{
    m_folder = normalized(path);
    m_loading = true;
    m_thumbnails->setFolder(m_folder);
    const QModelIndex sourceRoot = m_model->setRootPath(m_folder);
    const QModelIndex root = m_thumbnails->mapFromSource(sourceRoot);
    m_list->setRootIndex(root);
    m_details->setRootIndex(root);
    if (m_listedOnce.contains(m_folder)) {
        // The model keeps watching a folder it has listed and will not report it again.
        QMetaObject::invokeMethod(this, &FolderView::finishLoading, Qt::QueuedConnection);
        return;
    }
    if (m_model->canFetchMore(sourceRoot))
        m_model->fetchMore(sourceRoot);
    m_loadGuard.start();
}

void FolderView::onDirectoryLoaded(const QString &path)
{
    const QString folder = normalized(path);
    m_listedOnce.insert(folder);
    if (m_loading && folder == m_folder)
        finishLoading();
}

void FolderView::finishLoading()
{
    if (!m_loading)
        return;
    m_loading = false;
    m_loadGuard.stop();
    // Sort now rather than on the model's own deferred timer, so that the first entry shown is
    // the first entry focused; the order is the one the details view's header shows.
    const QHeaderView *header = m_details->header();
    m_model->sort(header->sortIndicatorSection(), header->sortIndicatorOrder());
    const QModelIndex first = m_thumbnails->index(0, 0, rootIndex());
    m_list->selectionModel()->clearSelection();
    m_list->selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
    m_list->scrollToTop();
    m_details->scrollToTop();
    Q_EMIT loaded(m_folder);
}

QString FolderView::focusedItemPath() const
{
    const QModelIndex current = m_list->selectionModel()->currentIndex();
    if (!current.isValid() || current.parent() != rootIndex())
        return {};
    return current.data(QFileSystemModel::FilePathRole).toString();
}

void FolderView::setViewMode(int mode)
{
    if (mode < FolderViewModes::Icons || mode > FolderViewModes::Tiles)
        return;
    m_mode = mode;
    m_thumbnails->setEnabled(mode == FolderViewModes::Thumbnails);
    if (mode == FolderViewModes::Details) {
        setCurrentWidget(m_details);
        return;
    }
    const ListLook look = lookOf(mode);
    // Changing the view mode resets flow, wrapping and movement; they are set after it.
    m_list->setViewMode(look.viewMode);
    m_list->setFlow(look.flow);
    m_list->setWrapping(true);
    m_list->setMovement(QListView::Static);
    m_list->setWordWrap(look.wordWrap);
    m_list->setIconSize(QSize(look.icon, look.icon));
    m_thumbnails->setEdge(look.icon);
    QSize grid = look.grid;
    if (grid.height() == 0)
        grid.setHeight(qMax(look.icon, fontMetrics().height()) + 4);
    m_list->setGridSize(grid);
    FolderViewCellDelegate *delegate = mode == FolderViewModes::Tiles ? m_tiles : m_plain;
    // The cell leaves the grid's spacing around it for the selection frame.
    delegate->setCellSize(grid - QSize(4, 4));
    m_list->setItemDelegate(delegate);
    setCurrentWidget(m_list);
}

void FolderView::onActivated(const QModelIndex &index)
{
    const QString path = index.data(QFileSystemModel::FilePathRole).toString();
    if (!path.isEmpty())
        Q_EMIT itemActivated(path);
}

QModelIndex FolderView::rootIndex() const
{
    return m_list->rootIndex();
}

} // namespace kaede
