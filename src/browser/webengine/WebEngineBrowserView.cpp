/*
 * Wraps a QWebEngineView and its WebEngineBrowserPage as the engine the program loads from this
 * module. It turns the page's loading changes into one loadEnded callback of Succeeded, Failed or
 * Aborted. It also keeps the address of the last load that really failed, so url() reports that
 * address rather than the error page's until the next load starts. Scripts run in the isolated
 * application world, and their answers are dropped once the page is gone.
 */
#include "browser/webengine/WebEngineBrowserView.h"

#include "browser/webengine/WebEngineBrowserPage.h"

#include <QWebEngineLoadingInfo>
#include <QWebEngineScript>
#include <QWebEngineView>

namespace kaede {

namespace {

// The engine reports a load that another load or Stop replaced as failed with this code.
constexpr int kAbortedLoad = -3;

} // namespace

WebEngineBrowserView::WebEngineBrowserView(QWidget *parent)
    : m_view(new QWebEngineView(parent)), m_page(new WebEngineBrowserPage(m_view))
{
    // The page is a child of the view, so deleting the view in the destructor deletes the page
    // too.
    m_view->setPage(m_page);
    QObject::connect(m_page, &QWebEnginePage::loadingChanged, m_view,
                     [this](const QWebEngineLoadingInfo &info) { onLoadingChanged(info); });
}

WebEngineBrowserView::~WebEngineBrowserView()
{
    delete m_view.data();
}

QWidget *WebEngineBrowserView::view()
{
    return m_view;
}

void WebEngineBrowserView::load(const QUrl &url)
{
    if (m_page)
        m_page->load(url);
}

void WebEngineBrowserView::stop()
{
    if (m_page)
        m_page->triggerAction(QWebEnginePage::Stop);
}

void WebEngineBrowserView::reload()
{
    if (m_page)
        m_page->triggerAction(QWebEnginePage::Reload);
}

void WebEngineBrowserView::blank()
{
    if (!m_page)
        return;
    m_page->triggerAction(QWebEnginePage::Stop);
    m_page->setUrl(QUrl(QStringLiteral("about:blank")));
}

QUrl WebEngineBrowserView::url() const
{
    if (showsLoadError())
        return m_failedUrl;
    return m_page ? m_page->url() : QUrl();
}

bool WebEngineBrowserView::showsLoadError() const
{
    return !m_failedUrl.isEmpty();
}

QString WebEngineBrowserView::title() const
{
    return m_page ? m_page->title() : QString();
}

void WebEngineBrowserView::setSilent(bool silent)
{
    if (m_page)
        m_page->setSilent(silent);
}

void WebEngineBrowserView::runScript(const QString &script,
                                     std::function<void(const QVariant &)> done)
{
    if (!m_page) {
        return;
    }
    if (!done) {
        m_page->runJavaScript(script, QWebEngineScript::ApplicationWorld);
        return;
    }
    QPointer<WebEngineBrowserPage> page(m_page);
    m_page->runJavaScript(script, QWebEngineScript::ApplicationWorld,
                          [page, done](const QVariant &value) {
                              // The guard drops answers that arrive after the page has been
                              // destroyed, so done never runs for a page that no longer exists.
                              if (page)
                                  done(value);
                          });
}

void WebEngineBrowserView::onLoadingChanged(const QWebEngineLoadingInfo &info)
{
    // For example, a load of A that fails with any code but -3 sets m_failedUrl to A. url() then
    // returns A while the error page shows, and the next load's start clears it. A replaced or
    // stopped load never sets it.
    if (info.status() == QWebEngineLoadingInfo::LoadStartedStatus)
        m_failedUrl.clear();
    else if (info.status() == QWebEngineLoadingInfo::LoadFailedStatus &&
             info.errorCode() != kAbortedLoad)
        m_failedUrl = info.url();
    // loadEnded may be unset, but the failed address above is tracked either way.
    if (!loadEnded)
        return;
    switch (info.status()) {
    case QWebEngineLoadingInfo::LoadSucceededStatus:
        loadEnded(LoadEnd::Succeeded);
        break;
    case QWebEngineLoadingInfo::LoadFailedStatus:
        loadEnded(info.errorCode() == kAbortedLoad ? LoadEnd::Aborted : LoadEnd::Failed);
        break;
    case QWebEngineLoadingInfo::LoadStoppedStatus:
        loadEnded(LoadEnd::Aborted);
        break;
    // A started load ends nothing, so it gets no callback.
    default:
        break;
    }
}

} // namespace kaede

// The entry point the program looks up when it loads the module.
extern "C" Q_DECL_EXPORT kaede::WebEngineBrowserEngine *
kaede_make_web_engine_browser_engine(QWidget *parent)
{
    // The caller owns the returned view, and WebEngineBrowserModule::create wraps it in a
    // unique_ptr.
    return new kaede::WebEngineBrowserView(parent);
}
