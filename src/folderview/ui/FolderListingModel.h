#pragma once

#include "folderview/FolderEntry.h"

#include <QAbstractItemModel>
#include <QFileIconProvider>
#include <QFileSystemWatcher>
#include <QHash>
#include <QTimer>

#include <memory>

namespace kaede {

class FolderViewThumbnails;

// The entries of one folder for the folder view: name, size, type and date modified. The folder
// is read and sorted on a worker thread and arrives in one piece, so that a folder of thousands of
// files costs the window one short step instead of a stream of them; a change in the folder reads
// it again. Icons and type names are looked up once per kind of file. In thumbnail mode a
// picture's icon is its preview.
class FolderListingModel : public QAbstractItemModel {
    Q_OBJECT
public:
    // The full path of an entry.
    static constexpr int FilePathRole = Qt::UserRole + 1;

    explicit FolderListingModel(FolderViewThumbnails *thumbnails, QObject *parent = nullptr);
    ~FolderListingModel() override;

    // Reads `folder`; `loaded` follows, once, when its entries are in (none when it cannot be
    // read, or when it has not answered within a few seconds).
    void setFolder(const QString &folder);
    QString folder() const { return m_folder; }
    void setPreviewsShown(bool shown);

    const FolderEntry &entryAt(int row) const { return m_entries.at(row); }
    QString filePath(int row) const;
    // The row of a full path, or -1.
    int rowOf(const QString &path) const;

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    bool hasChildren(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

Q_SIGNALS:
    void loaded(const QString &folder);

private:
    struct Sink;

    void read(bool again);
    void take(int generation, QList<FolderEntry> entries, bool again);
    void finishLoading();
    void onPreviewReady(const QString &path);
    QIcon iconOf(const FolderEntry &entry) const;
    void reindex();

    FolderViewThumbnails *m_thumbnails;
    std::shared_ptr<Sink> m_sink;
    QString m_folder;
    QList<FolderEntry> m_entries;
    QHash<QString, int> m_rows; // by name
    int m_generation = 0;
    bool m_loading = false;
    bool m_previews = false;
    int m_sortColumn = 0;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    QFileSystemWatcher m_watcher;
    QTimer m_changeDelay;
    QTimer m_loadGuard;
    QFileIconProvider m_iconProvider;
    mutable QHash<QString, QIcon> m_icons; // by extension
};

} // namespace kaede
