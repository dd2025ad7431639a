#pragma once

#include <QHash>
#include <QIcon>
#include <QImage>
#include <QObject>
#include <QStringList>
#include <QThreadPool>

namespace kaede {

// The picture previews of the folder view's thumbnail mode. A preview is asked for when its row
// is first drawn and made on worker threads (read at preview size, never at full size), so that a
// folder of large photos neither blocks the window nor costs their memory; the latest previews
// asked for come first, which are the ones on screen. Previews are kept per folder for the next
// visit, and made again when a picture changes.
class FolderViewThumbnails : public QObject {
    Q_OBJECT
public:
    explicit FolderViewThumbnails(QObject *parent = nullptr);
    ~FolderViewThumbnails() override;

    // The longest edge of a preview, in pixels; previews are this square.
    int edge() const { return m_edge; }
    // The folder shown: previews still waiting for another folder are dropped.
    void setFolder(const QString &folder);
    // Previews asked for and not yet begun are dropped (the mode has changed).
    void dropWaiting();

    // The preview of the picture at `path` as it was at `modified`; a null icon while it is being
    // made (it is asked for then) and for a file that cannot be read as a picture.
    QIcon preview(const QString &path, qint64 modified);

    // A picture the previews can be read from, by its name alone.
    static bool isPictureName(const QString &fileName);
    // Previews waiting or being made.
    int pendingCount() const { return static_cast<int>(m_waiting.size()) + m_running; }
    // Previews kept, over every folder.
    int cachedCount() const { return m_cachedCount; }

Q_SIGNALS:
    // A preview has arrived for a picture of the folder shown.
    void previewReady(const QString &path);

private:
    struct Preview {
        qint64 modified = 0;
        QIcon icon;
    };
    struct Request {
        QString folder;
        QString path;
        qint64 modified = 0;
    };

    void request(const QString &path, qint64 modified);
    void startWaiting();
    void deliver(const Request &request, const QImage &image);
    void keepWithinBudget();

    int m_edge = 96;
    QString m_folder;
    // folder -> file path -> preview; the folders in the order they were last shown.
    QHash<QString, QHash<QString, Preview>> m_previews;
    QStringList m_recentFolders;
    int m_cachedCount = 0;
    // The newest request is served first.
    QList<Request> m_waiting;
    QHash<QString, qint64> m_asked;
    int m_running = 0;
    QThreadPool m_pool;
};

} // namespace kaede
