#pragma once

#include <QWebEngineUrlRequestInterceptor>

namespace kaede {

// Local pages (the registration page among them) show local pictures and play local media, but
// their scripts cannot read local files: requests for a local file that only a script or a plugin
// makes (XMLHttpRequest, fetch, workers, objects, ...) are refused, and so are local frames, since
// a local page may read whatever it frames (a framed page or text file is a file read).
// The engine's own switch for this (LocalContentCanAccessFileUrls) would refuse local pictures too.
class LocalFileReadGuard : public QWebEngineUrlRequestInterceptor {
    Q_OBJECT
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;

    static bool isRefused(const QUrl &url, QWebEngineUrlRequestInfo::ResourceType type);

    void interceptRequest(QWebEngineUrlRequestInfo &info) override;
};

} // namespace kaede
