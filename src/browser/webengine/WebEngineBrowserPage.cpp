/*
 * Sets up each browser page with three guards. An interceptor stops local file reads, a script in
 * an isolated world cancels clicks and form submits aimed at "javascript:" or "data:" addresses,
 * and a navigation check refuses those schemes again. Windows the page asks to open are loaded
 * into this same page. While silent, the overrides for script dialogs and console messages answer
 * without showing anything.
 */
#include "browser/webengine/WebEngineBrowserPage.h"

#include "browser/webengine/LocalFileReadGuard.h"

#include <QWebEngineNewWindowRequest>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>

namespace kaede {

namespace {

// A "javascript:" link runs its script in the page without asking the page whether it may go
// there, so clicks on such links (and on "data:" ones, and forms sent to either) are refused in the
// page itself, before the page's own scripts see them. Runs in a world of its own, apart from the
// page's scripts.
QWebEngineScript scriptLinkRefusal()
{
    QWebEngineScript script;
    script.setName(QStringLiteral("kaede-refuse-script-links"));
    // The script is injected at document creation, before any of the page's scripts run, and into
    // every frame, so no page listener can be registered ahead of it.
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::ApplicationWorld);
    script.setRunsOnSubFrames(true);
    // The listeners sit on window in the capture phase, so they run before any listener on the
    // target, and stopImmediatePropagation keeps later ones from seeing the event. The regex
    // strips characters 0x00 to 0x20 anywhere in the address, so "java\tscript:" and " data:" are
    // both caught. linkAddress walks up from the clicked node to the nearest a or area with an
    // href, taking the resolved href string when there is one and the attribute otherwise.
    script.setSourceCode(QStringLiteral(
        "(function () {"
        "  function refused(address) {"
        "    return /^(javascript|data):/i.test(String(address || '').replace(/[\\x00-\\x20]/g, "
        "''));"
        "  }"
        "  function linkAddress(node) {"
        "    for (; node && node.nodeType === 1; node = node.parentNode) {"
        "      if ((node.localName === 'a' || node.localName === 'area') &&"
        "          node.hasAttribute('href'))"
        "        return typeof node.href === 'string' ? node.href : node.getAttribute('href');"
        "    }"
        "    return '';"
        "  }"
        "  function onClick(event) {"
        "    if (refused(linkAddress(event.target))) {"
        "      event.preventDefault();"
        "      event.stopImmediatePropagation();"
        "    }"
        "  }"
        "  window.addEventListener('click', onClick, true);"
        "  window.addEventListener('auxclick', onClick, true);"
        "  window.addEventListener('submit', function (event) {"
        "    if (refused(event.target.action)) {"
        "      event.preventDefault();"
        "      event.stopImmediatePropagation();"
        "    }"
        "  }, true);"
        "})();"));
    return script;
}

} // namespace

WebEngineBrowserPage::WebEngineBrowserPage(QObject *parent) : QWebEnginePage(parent)
{
    // The interceptor is a child of the page and is deleted with it.
    setUrlRequestInterceptor(new LocalFileReadGuard(this));
    scripts().insert(scriptLinkRefusal());
    connect(this, &QWebEnginePage::newWindowRequested, this,
            [this](QWebEngineNewWindowRequest &request) {
                // A refused address is dropped: no window opens and this page stays where it is.
                if (!isRefusedAddress(request.requestedUrl()))
                    load(request.requestedUrl());
            });
}

bool WebEngineBrowserPage::isRefusedAddress(const QUrl &url)
{
    const QString scheme = url.scheme();
    return scheme.compare(QLatin1String("javascript"), Qt::CaseInsensitive) == 0 ||
           scheme.compare(QLatin1String("data"), Qt::CaseInsensitive) == 0;
}

bool WebEngineBrowserPage::acceptNavigationRequest(const QUrl &url, NavigationType type,
                                                   bool isMainFrame)
{
    // The scheme is checked here too, for navigations that do not come from a click or a submit,
    // such as typed addresses, redirects or locations set by script.
    if (isRefusedAddress(url))
        return false;
    return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
}

void WebEngineBrowserPage::javaScriptAlert(const QUrl &origin, const QString &text)
{
    if (!m_silent)
        QWebEnginePage::javaScriptAlert(origin, text);
}

bool WebEngineBrowserPage::javaScriptConfirm(const QUrl &origin, const QString &text)
{
    // A silent confirm answers as if the user had cancelled.
    return m_silent ? false : QWebEnginePage::javaScriptConfirm(origin, text);
}

bool WebEngineBrowserPage::javaScriptPrompt(const QUrl &origin, const QString &text,
                                            const QString &defaultValue, QString *result)
{
    // Returning false tells the page that the prompt was cancelled, and result is left untouched.
    if (m_silent)
        return false;
    return QWebEnginePage::javaScriptPrompt(origin, text, defaultValue, result);
}

void WebEngineBrowserPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level,
                                                    const QString &message, int line,
                                                    const QString &source)
{
    if (!m_silent)
        QWebEnginePage::javaScriptConsoleMessage(level, message, line, source);
}

} // namespace kaede
