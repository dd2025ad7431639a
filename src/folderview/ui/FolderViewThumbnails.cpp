/*
 * Makes square picture previews on a thread pool and caches them per folder, keyed by path and
 * modification time. A preview call answers from the cache or queues a request; requests run
 * newest first, as many at a time as the pool has threads, and each result returns to this
 * object's thread through a queued call to deliver. The deliver step stores the icon, counts it
 * against the budget, evicts the folders shown longest ago (never the one on show), signals only
 * for the folder on show, and starts the next waiting request.
 */
#include "folderview/ui/FolderViewThumbnails.h"

#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QSet>
#include <QThread>

namespace kaede {

namespace {

// Previews kept over every folder (some 30 KiB each); the folders seen longest ago go first.
constexpr int kKeptPreviews = 4000;

QImage readPreview(const QString &path, int edge)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    QSize size = reader.size();
    if (size.isValid() && (size.width() > edge || size.height() > edge)) {
        size.scale(edge, edge, Qt::KeepAspectRatio);
        // For a 10000 by 10 picture at edge 96, scaling gives 96 by 0, so the height is raised to
        // 1 to keep the size valid.
        reader.setScaledSize(size.expandedTo(QSize(1, 1)));
    }
    QImage image = reader.read();
    if (image.isNull())
        return image;
    // Some formats cannot read at a smaller size, or do not tell their size beforehand.
    if (image.width() > edge || image.height() > edge)
        image = image.scaled(edge, edge, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // Centred on a square, so that the names under the previews stand in one line.
    QImage square(edge, edge, QImage::Format_ARGB32_Premultiplied);
    square.fill(Qt::transparent);
    QPainter painter(&square);
    painter.drawImage((edge - image.width()) / 2, (edge - image.height()) / 2, image);
    return square;
}

} // namespace

FolderViewThumbnails::FolderViewThumbnails(QObject *parent) : QObject(parent)
{
    // One core stays free for the window.
    m_pool.setMaxThreadCount(qMax(1, QThread::idealThreadCount() - 1));
}

FolderViewThumbnails::~FolderViewThumbnails()
{
    // Running readers post their answers to this object; they must be done before it goes.
    m_pool.clear();
    m_pool.waitForDone();
}

void FolderViewThumbnails::setFolder(const QString &folder)
{
    m_folder = folder;
    dropWaiting();
    m_recentFolders.removeAll(folder);
    // Moved to the front, so the folder on show counts as the most recently shown.
    m_recentFolders.prepend(folder);
}

void FolderViewThumbnails::dropWaiting()
{
    for (const Request &waiting : std::as_const(m_waiting))
        m_asked.remove(waiting.path);
    m_waiting.clear();
}

bool FolderViewThumbnails::isPictureName(const QString &fileName)
{
    static const QSet<QString> suffixes = [] {
        QSet<QString> set;
        for (const QByteArray &format : QImageReader::supportedImageFormats())
            set.insert(QString::fromLatin1(format).toLower());
        return set;
    }();
    const qsizetype dot = fileName.lastIndexOf(u'.');
    // "photo.JPG" is matched as "jpg"; a name without a dot is never a picture.
    return dot >= 0 && suffixes.contains(fileName.mid(dot + 1).toLower());
}

QIcon FolderViewThumbnails::preview(const QString &path, qint64 modified)
{
    const auto folder = m_previews.constFind(m_folder);
    if (folder != m_previews.constEnd()) {
        const auto preview = folder->constFind(path);
        // A stored preview with an older modification time is treated as missing and made again.
        if (preview != folder->constEnd() && preview->modified == modified)
            return preview->icon;
    }
    request(path, modified);
    return {};
}

void FolderViewThumbnails::request(const QString &path, qint64 modified)
{
    const auto asked = m_asked.constFind(path);
    // The same path at the same modification time is asked for only once while it is waiting or
    // running.
    if (asked != m_asked.constEnd() && *asked == modified)
        return;
    m_asked.insert(path, modified);
    m_waiting.append({m_folder, path, modified});
    startWaiting();
}

void FolderViewThumbnails::startWaiting()
{
    FolderViewThumbnails *self = this;
    while (m_running < m_pool.maxThreadCount() && !m_waiting.isEmpty()) {
        const Request next = m_waiting.takeLast();
        const int edge = m_edge;
        ++m_running;
        // The worker gets copies of the request and the edge, reads the picture, and touches this
        // object only through the queued call.
        m_pool.start([self, next, edge] {
            const QImage image = readPreview(next.path, edge);
            QMetaObject::invokeMethod(
                self, [self, next, image] { self->deliver(next, image); }, Qt::QueuedConnection);
        });
    }
}

void FolderViewThumbnails::deliver(const Request &request, const QImage &image)
{
    --m_running;
    // Cleared only when it still holds this request's modification time; a newer request for the
    // same path stays asked.
    if (m_asked.value(request.path, -1) == request.modified)
        m_asked.remove(request.path);
    QHash<QString, Preview> &folder = m_previews[request.folder];
    // Only a new path adds to the count; a replaced preview keeps it the same.
    if (!folder.contains(request.path))
        ++m_cachedCount;
    folder.insert(request.path,
                  {request.modified, image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image))});
    if (!m_recentFolders.contains(request.folder))
        m_recentFolders.append(request.folder);
    keepWithinBudget();
    if (request.folder == m_folder)
        Q_EMIT previewReady(request.path);
    startWaiting();
}

void FolderViewThumbnails::keepWithinBudget()
{
    while (m_cachedCount > kKeptPreviews && m_recentFolders.size() > 1) {
        const QString oldest = m_recentFolders.takeLast();
        // The folder on show is rotated back to the front instead of dropped, so the loop always
        // ends with at least that folder kept.
        if (oldest == m_folder) {
            m_recentFolders.prepend(oldest);
            continue;
        }
        m_cachedCount -= static_cast<int>(m_previews.take(oldest).size());
    }
}

} // namespace kaede
