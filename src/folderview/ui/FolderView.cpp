#include "folderview/ui/FolderView.h"

#include "browser/BrowserComponent.h"
#include "folderview/ui/FolderViewThumbnails.h"

#include <QDir>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QListView>
#include <QTreeView>

namespace kaede {

namespace {

// A folder whose listing never reports back (a hung network mount) still completes after this.
constexpr int kLoadGuardMs = 3000;

QString normalized(const QString &path)
{
    return QDir::cleanPath(QDir::fromNativeSeparators(path));
}

} // namespace

FolderView::FolderView(QWidget *parent)
    : QStackedWidget(parent), m_model(new QFileSystemModel(this)),
      m_thumbnails(new FolderViewThumbnails(this)), m_list(new QListView(this)),
      m_details(new QTreeView(this))
{
    m_model->setReadOnly(true);
    m_thumbnails->setSourceModel(m_model);

    m_list->setModel(m_thumbnails);
    m_list->setResizeMode(QListView::Adjust);
    m_list->setMovement(QListView::Static);
    m_list->setUniformItemSizes(true);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);

    m_details->setModel(m_thumbnails);
    m_details->setSelectionModel(m_list->selectionModel());
    m_details->setRootIsDecorated(false);
    m_details->setItemsExpandable(false);
    m_details->setSortingEnabled(false);
    m_details->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_details->header()->setStretchLastSection(false);
    m_details->header()->setSectionResizeMode(0, QHeaderView::Stretch);

    addWidget(m_list);
    addWidget(m_details);
    setViewMode(BrowserComponent::Details);

    m_loadGuard.setSingleShot(true);
    m_loadGuard.setInterval(kLoadGuardMs);
    connect(&m_loadGuard, &QTimer::timeout, this, &FolderView::finishLoading);
    connect(m_model, &QFileSystemModel::directoryLoaded, this, &FolderView::onDirectoryLoaded);
    connect(m_list, &QAbstractItemView::activated, this, &FolderView::onActivated);
    connect(m_details, &QAbstractItemView::activated, this, &FolderView::onActivated);
}

void FolderView::showFolder(const QString &path)
{
    m_folder = normalized(path);
    m_loading = true;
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
    // the first entry focused.
    m_model->sort(0, Qt::AscendingOrder);
    const QModelIndex first = m_thumbnails->index(0, 0, rootIndex());
    m_list->selectionModel()->clearSelection();
    if (first.isValid())
        m_list->selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
    else
        m_list->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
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
    if (mode < BrowserComponent::SmallIcons || mode > BrowserComponent::Tiles)
        return;
    m_mode = mode;
    m_thumbnails->setEnabled(mode == BrowserComponent::Thumbnails);
    if (mode == BrowserComponent::Details) {
        setCurrentWidget(m_details);
        return;
    }
    const bool icons = mode == BrowserComponent::Thumbnails;
    m_list->setViewMode(icons ? QListView::IconMode : QListView::ListMode);
    m_list->setFlow(mode == BrowserComponent::ListMode ? QListView::TopToBottom
                                                       : QListView::LeftToRight);
    m_list->setWrapping(true);
    m_list->setMovement(QListView::Static);
    m_list->setWordWrap(icons);
    switch (mode) {
    case BrowserComponent::Thumbnails:
        m_list->setIconSize(QSize(96, 96));
        m_list->setGridSize(QSize(120, 130));
        break;
    case BrowserComponent::Tiles:
        m_list->setIconSize(QSize(48, 48));
        m_list->setGridSize(QSize(240, 60));
        break;
    default:
        m_list->setIconSize(QSize(16, 16));
        m_list->setGridSize(QSize());
        break;
    }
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
