/*
 * Blocks requests for local files unless they are pages, style sheets, scripts, pictures, fonts,
 * media or icons.
 */
#include "browser/webengine/LocalFileReadGuard.h"

namespace kaede {

bool LocalFileReadGuard::isRefused(const QUrl &url, QWebEngineUrlRequestInfo::ResourceType type)
{
    // Requests for anything but a local file pass untouched.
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
    // Frames, XMLHttpRequest, workers, objects and every other type end here.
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
