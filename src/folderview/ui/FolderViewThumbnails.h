#pragma once

#include <QHash>
#include <QIcon>
#include <QIdentityProxyModel>
#include <QImage>
#include <QStringList>
#include <QThreadPool>

class QFileSystemModel;

namespace kaede {

// Lets the folder view show pictures as previews in its thumbnail mode. A preview is asked for
// when its row is first drawn and made on worker threads (read at preview size, never at full
// size), so that a folder of large photos neither blocks the window nor costs their memory; the
// latest rows asked for come first, which are the ones on screen. Previews are kept per folder for
// the next visit, and made again when a picture changes. Every other row, and every row in the
// other modes, shows the file-system model's own icon.
class FolderViewThumbnails : public QIdentityProxyModel {
    Q_OBJECT
public:
    explicit FolderViewThumbnails(QObject *parent = nullptr);
    ~FolderViewThumbnails() override;

    void setFileSystemModel(QFileSystemModel *model);
    void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }
    // The longest edge of a preview, in pixels.
    void setEdge(int pixels) { m_edge = pixels; }
    int edge() const { return m_edge; }
    // The folder shown: previews still waiting for another folder are dropped.
    void setFolder(const QString &folder);

    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // A picture the previews can be read from, by its name alone.
    static bool isPictureName(const QString &fileName);
    // Previews waiting or being made.
    int pendingCount() const { return static_cast<int>(m_waiting.size()) + m_running; }
    // Previews kept, over every folder.
    int cachedCount() const { return m_cachedCount; }

Q_SIGNALS:
    // A preview has arrived for a row of the folder shown.
    void previewReady(const QString &path);

private:
    struct Preview {
        qint64 modified = 0;
        QIcon icon; // null when the file could not be read as a picture
    };
    struct Request {
        QString folder;
        QString path;
        qint64 modified = 0;
    };

    void request(const QString &path, qint64 modified) const;
    void startWaiting() const;
    void deliver(const Request &request, const QImage &image);
    void keepWithinBudget();

    QFileSystemModel *m_files = nullptr;
    bool m_enabled = false;
    int m_edge = 96;
    QString m_folder;
    // folder -> file path -> preview; the folders in the order they were last shown.
    QHash<QString, QHash<QString, Preview>> m_previews;
    QStringList m_recentFolders;
    int m_cachedCount = 0;
    // Asked for while drawing, which is const; the newest request is served first.
    mutable QList<Request> m_waiting;
    mutable QHash<QString, qint64> m_asked;
    mutable int m_running = 0;
    mutable QThreadPool m_pool;
};

} // namespace kaede
