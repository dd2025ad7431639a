/*
 * Turns a widget into a target for dropped local files. The constructor hooks this object onto the
 * widget as an event filter. The filter accepts drags and drops only when localPaths finds at
 * least one file path, and a drop then emits dropped with those paths.
 */
#include "browser/ui/BrowserPaneDropTarget.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace kaede {

// Parented to the widget, so the filter is deleted together with it.
BrowserPaneDropTarget::BrowserPaneDropTarget(QWidget *widget) : QObject(widget)
{
    widget->setAcceptDrops(true);
    widget->installEventFilter(this);
}

QStringList BrowserPaneDropTarget::localPaths(const QMimeData *data)
{
    QStringList paths;
    if (!data || !data->hasUrls())
        return paths;
    const QList<QUrl> urls = data->urls();
    for (const QUrl &url : urls) {
        // Web links and file URLs that give an empty path are skipped, so a mixed drop keeps only
        // its files, still in drop order.
        if (url.isLocalFile() && !url.toLocalFile().isEmpty())
            paths.append(url.toLocalFile());
    }
    return paths;
}

bool BrowserPaneDropTarget::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto *drag = static_cast<QDropEvent *>(event);
        // Breaking out returns the event to the widget's own handling, for example dropped text.
        if (localPaths(drag->mimeData()).isEmpty())
            break;
        drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        const QStringList paths = localPaths(drop->mimeData());
        if (paths.isEmpty())
            break;
        drop->acceptProposedAction();
        Q_EMIT dropped(paths);
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace kaede
