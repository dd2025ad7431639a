#pragma once

#include "browser/WebEngineBrowserEngine.h"

#include <QPointer>

class QWebEngineLoadingInfo;
class QWebEngineView;

namespace kaede {

class WebEngineBrowserPage;

// The engine of the module: a QWebEngineView with the browser's page.
class WebEngineBrowserView final : public WebEngineBrowserEngine {
public:
    explicit WebEngineBrowserView(QWidget *parent);
    ~WebEngineBrowserView() override;

    QWidget *view() override;
    void load(const QUrl &url) override;
    void stop() override;
    void reload() override;
    void blank() override;
    QUrl url() const override;
    bool showsLoadError() const override;
    QString title() const override;
    void setSilent(bool silent) override;
    void runScript(const QString &script, std::function<void(const QVariant &)> done) override;

private:
    void onLoadingChanged(const QWebEngineLoadingInfo &info);

    QPointer<QWebEngineView> m_view;
    QPointer<WebEngineBrowserPage> m_page;
    // The address of a load that failed while the engine shows its error page in its place.
    QUrl m_failedUrl;
};

} // namespace kaede
