#pragma once

#include <QFileIconProvider>
#include <QSet>
#include <QStackedWidget>
#include <QTimer>

class QFileSystemModel;
class QListView;
class QModelIndex;
class QTreeView;

namespace kaede {

class FolderViewCellDelegate;
class FolderViewThumbnails;
class FolderViewTileDelegate;

// What the browser shows for a local folder: the folder's own entries as icons, a list, details
// (name, size, type and date, sortable by each), picture previews or tiles. One file-system model
// feeds a list view (four of the modes) and a tree view (details); both share one selection, so
// the focused item survives a change of mode.
class FolderView : public QStackedWidget {
    Q_OBJECT
public:
    explicit FolderView(QWidget *parent = nullptr);
    ~FolderView() override;

    // Lists `path` and reports `loaded` once its entries are known; the first entry becomes the
    // focused item. A folder that cannot be read is shown empty and reported all the same.
    void showFolder(const QString &path);
    QString folder() const { return m_folder; }
    // Full path of the focused item; empty when the folder is empty.
    QString focusedItemPath() const;

    // The modes 2 to 6 of FolderViewModes; other values are ignored.
    void setViewMode(int mode);
    int viewMode() const { return m_mode; }

    QListView *listView() const { return m_list; }
    QTreeView *detailsView() const { return m_details; }
    FolderViewThumbnails *thumbnails() const { return m_thumbnails; }

Q_SIGNALS:
    void loaded(const QString &folder);
    // An entry was opened (double click or Enter).
    void itemActivated(const QString &path);

private:
    void buildListView();
    void buildDetailsView();
    void onDirectoryLoaded(const QString &path);
    void finishLoading();
    void onActivated(const QModelIndex &index);
    QModelIndex rootIndex() const;

    // Icons for every kind of entry, from the desktop's theme or else the style's own; the
    // model reads them on its own thread while it lists a folder.
    QFileIconProvider m_icons;
    QFileSystemModel *m_model;
    FolderViewThumbnails *m_thumbnails;
    FolderViewTileDelegate *m_tiles;
    FolderViewCellDelegate *m_plain;
    QListView *m_list;
    QTreeView *m_details;
    QString m_folder;
    QSet<QString> m_listedOnce;
    QTimer m_loadGuard;
    bool m_loading = false;
    int m_mode = 0;
};

} // namespace kaede
