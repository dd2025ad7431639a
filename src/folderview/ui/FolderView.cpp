#include "folderview/ui/FolderView.h"

#include "folderview/FolderListing.h"
#include "folderview/FolderViewModes.h"
#include "folderview/ui/FolderListingModel.h"
#include "folderview/ui/FolderViewCellDelegate.h"
#include "folderview/ui/FolderViewThumbnails.h"
#include "folderview/ui/FolderViewTileDelegate.h"

#include <QDir>
#include <QHeaderView>
#include <QListView>
#include <QTreeView>

namespace kaede {

namespace {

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
    case FolderViewModes::Icons: // small icons, their names beside them, in rows
        return {QListView::ListMode, QListView::LeftToRight, 16, {200, 0}, false};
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
    : QStackedWidget(parent), m_thumbnails(new FolderViewThumbnails(this)),
      m_listing(new FolderListingModel(m_thumbnails, this)),
      m_tiles(new FolderViewTileDelegate(this)), m_plain(new FolderViewCellDelegate(this)),
      m_list(new QListView(this)), m_details(new QTreeView(this))
{
    buildListView();
    buildDetailsView();
    addWidget(m_list);
    addWidget(m_details);
    setViewMode(FolderViewModes::Details);

    connect(m_listing, &FolderListingModel::loaded, this, &FolderView::onLoaded);
    connect(m_listing, &QAbstractItemModel::modelAboutToBeReset, this, &FolderView::keepFocus);
    connect(m_listing, &QAbstractItemModel::modelReset, this, &FolderView::restoreFocus);
    connect(m_list, &QAbstractItemView::activated, this, &FolderView::onActivated);
    connect(m_details, &QAbstractItemView::activated, this, &FolderView::onActivated);
}

void FolderView::buildListView()
{
    m_list->setModel(m_listing);
    m_list->setResizeMode(QListView::Adjust);
    // Every cell has the size of the grid: a folder of thousands is laid out without measuring
    // each of its names.
    m_list->setUniformItemSizes(true);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setTextElideMode(Qt::ElideRight);
}

void FolderView::buildDetailsView()
{
    m_details->setModel(m_listing);
    m_details->setSelectionModel(m_list->selectionModel());
    m_details->setRootIsDecorated(false);
    m_details->setItemsExpandable(false);
    m_details->setUniformRowHeights(true);
    m_details->setSelectionMode(QAbstractItemView::ExtendedSelection);
    QHeaderView *header = m_details->header();
    header->setSortIndicator(FolderListing::NameColumn, Qt::AscendingOrder);
    m_details->setSortingEnabled(true);
    header->setStretchLastSection(false);
    header->setSectionResizeMode(FolderListing::NameColumn, QHeaderView::Stretch);
    // Fixed widths: measuring the contents would read every row of a large folder.
    for (int column :
         {FolderListing::SizeColumn, FolderListing::TypeColumn, FolderListing::ModifiedColumn})
        header->setSectionResizeMode(column, QHeaderView::Interactive);
    header->resizeSection(FolderListing::SizeColumn, 90);
    header->resizeSection(FolderListing::TypeColumn, 140);
    header->resizeSection(FolderListing::ModifiedColumn, 150);
}

void FolderView::showFolder(const QString &path)
{
    const QString folder = normalized(path);
    m_keptCurrent.clear();
    m_keptSelection.clear();
    m_thumbnails->setFolder(folder);
    m_listing->setFolder(folder);
}

QString FolderView::folder() const
{
    return m_listing->folder();
}

void FolderView::onLoaded(const QString &folder)
{
    const QModelIndex first = m_listing->index(0, 0);
    m_list->selectionModel()->clearSelection();
    m_list->selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
    m_list->scrollToTop();
    m_details->scrollToTop();
    Q_EMIT loaded(folder);
}

// A new reading of the folder (it changed) replaces every row: the focused entry and the
// selection are found again by name.
void FolderView::keepFocus()
{
    QItemSelectionModel *selection = m_list->selectionModel();
    m_keptCurrent = selection->currentIndex().data(FolderListingModel::FilePathRole).toString();
    m_keptSelection.clear();
    for (const QModelIndex &index : selection->selectedIndexes()) {
        const QString path = index.data(FolderListingModel::FilePathRole).toString();
        if (!m_keptSelection.contains(path))
            m_keptSelection.append(path);
    }
}

void FolderView::restoreFocus()
{
    QItemSelectionModel *selection = m_list->selectionModel();
    for (const QString &path : std::as_const(m_keptSelection)) {
        const int row = m_listing->rowOf(path);
        if (row >= 0)
            selection->select(m_listing->index(row, 0),
                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    const int current = m_listing->rowOf(m_keptCurrent);
    if (current >= 0)
        selection->setCurrentIndex(m_listing->index(current, 0), QItemSelectionModel::NoUpdate);
}

QString FolderView::focusedItemPath() const
{
    return m_list->selectionModel()
        ->currentIndex()
        .data(FolderListingModel::FilePathRole)
        .toString();
}

void FolderView::setViewMode(int mode)
{
    if (mode < FolderViewModes::Icons || mode > FolderViewModes::Tiles)
        return;
    m_mode = mode;
    m_listing->setPreviewsShown(mode == FolderViewModes::Thumbnails);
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
    const QString path = index.data(FolderListingModel::FilePathRole).toString();
    if (!path.isEmpty())
        Q_EMIT itemActivated(path);
}

} // namespace kaede
