#pragma once

#include <QStackedWidget>
#include <QStringList>

class QListView;
class QModelIndex;
class QTreeView;

namespace kaede {

class FolderListingModel;
class FolderViewCellDelegate;
class FolderViewThumbnails;
class FolderViewTileDelegate;

// What the browser shows for a local folder: the folder's own entries as icons, a list, details
// (name, size, type and date, sortable by each), picture previews or tiles. One listing feeds a
// list view (four of the modes) and a tree view (details); both share one selection, so the
// focused entry survives a change of mode, and a change in the folder keeps it where it can.
class FolderView : public QStackedWidget {
    Q_OBJECT
public:
    explicit FolderView(QWidget *parent = nullptr);

    // Lists `path` and reports `loaded` once its entries are known; the first entry becomes the
    // focused item. A folder that cannot be read is shown empty and reported all the same.
    void showFolder(const QString &path);
    QString folder() const;
    // Full path of the focused item; empty when the folder is empty.
    QString focusedItemPath() const;

    // The modes 2 to 6 of FolderViewModes; other values are ignored.
    void setViewMode(int mode);
    int viewMode() const { return m_mode; }

    QListView *listView() const { return m_list; }
    QTreeView *detailsView() const { return m_details; }
    FolderListingModel *listing() const { return m_listing; }
    FolderViewThumbnails *thumbnails() const { return m_thumbnails; }

Q_SIGNALS:
    void loaded(const QString &folder);
    // An entry was opened (double click or Enter).
    void itemActivated(const QString &path);

private:
    void buildListView();
    void buildDetailsView();
    void onLoaded(const QString &folder);
    void keepFocus();
    void restoreFocus();
    void onActivated(const QModelIndex &index);

    FolderViewThumbnails *m_thumbnails;
    FolderListingModel *m_listing;
    FolderViewTileDelegate *m_tiles;
    FolderViewCellDelegate *m_plain;
    QListView *m_list;
    QTreeView *m_details;
    int m_mode = 0;
    // What a new reading of the same folder restores.
    QString m_keptCurrent;
    QStringList m_keptSelection;
};

} // namespace kaede
