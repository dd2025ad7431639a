/*
 * Turns a drop's URL list into local paths, skipping URLs that are not local files. carriesFiles
 * runs the same filter, so it is true exactly when fromMimeData gives at least one path.
 */
#include "platform/DroppedPaths.h"

#include <QMimeData>
#include <QUrl>

namespace kaede::DroppedPaths {

QStringList fromMimeData(const QMimeData *mime)
{
    QStringList paths;
    if (!mime || !mime->hasUrls())
        return paths;
    for (const QUrl &url : mime->urls()) {
        if (!url.isLocalFile())
            continue;
        QString path = url.toLocalFile();
        // A folder may come as "/music/album/"; the list shows "/music/album".
        while (path.size() > 1 && path.endsWith(u'/'))
            path.chop(1);
        if (!path.isEmpty())
            paths.append(path);
    }
    return paths;
}

bool carriesFiles(const QMimeData *mime)
{
    return !fromMimeData(mime).isEmpty();
}

} // namespace kaede::DroppedPaths
