#include "folderview/ui/FolderViewThumbnails.h"

#include <QFileSystemModel>
#include <QImageReader>
#include <QPixmap>

namespace kaede {

void FolderViewThumbnails::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, 0), {Qt::DecorationRole});
}

QVariant FolderViewThumbnails::data(const QModelIndex &index, int role) const
{
    if (!m_enabled || role != Qt::DecorationRole || index.column() != 0)
        return QIdentityProxyModel::data(index, role);
    const QString path = index.data(QFileSystemModel::FilePathRole).toString();
    const QIcon preview = previewOf(path);
    return preview.isNull() ? QIdentityProxyModel::data(index, role) : QVariant(preview);
}

QIcon FolderViewThumbnails::previewOf(const QString &path) const
{
    const auto cached = m_previews.constFind(path);
    if (cached != m_previews.constEnd())
        return *cached;
    QIcon preview;
    QImageReader reader(path);
    if (reader.canRead()) {
        // Decode at preview size: a folder of large photos must not cost their full size.
        QSize size = reader.size();
        if (size.isValid()) {
            size.scale(m_edge, m_edge, Qt::KeepAspectRatio);
            reader.setScaledSize(size);
        }
        const QImage image = reader.read();
        if (!image.isNull())
            preview = QIcon(QPixmap::fromImage(image));
    }
    m_previews.insert(path, preview);
    return preview;
}

} // namespace kaede
