#include "browser/webengine/LocalFileReadGuard.h"

namespace kaede {

bool LocalFileReadGuard::isRefused(const QUrl &url, QWebEngineUrlRequestInfo::ResourceType type)
{
    if (!url.isLocalFile())
        return false;
    switch (type) {
    case QWebEngineUrlRequestInfo::ResourceTypeMainFrame:
    case QWebEngineUrlRequestInfo::ResourceTypeStylesheet:
    case QWebEngineUrlRequestInfo::ResourceTypeScript:
    case QWebEngineUrlRequestInfo::ResourceTypeImage:
    case QWebEngineUrlRequestInfo::ResourceTypeFontResource:
    case QWebEngineUrlRequestInfo::ResourceTypeMedia:
    case QWebEngineUrlRequestInfo::ResourceTypeFavicon:
        return false;
    case QWebEngineUrlRequestInfo::ResourceTypeSubFrame: {
        const QString path = url.path();
        return !path.endsWith(QLatin1String(".htm"), Qt::CaseInsensitive) &&
               !path.endsWith(QLatin1String(".html"), Qt::CaseInsensitive);
    }
    default:
        return true;
    }
}

void LocalFileReadGuard::interceptRequest(QWebEngineUrlRequestInfo &info)
{
    if (isRefused(info.requestUrl(), info.resourceType()))
        info.block(true);
}

} // namespace kaede
