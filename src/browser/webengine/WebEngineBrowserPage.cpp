#include "browser/webengine/WebEngineBrowserPage.h"

#include <QWebEngineNewWindowRequest>

namespace kaede {

WebEngineBrowserPage::WebEngineBrowserPage(QObject *parent) : QWebEnginePage(parent)
{
    connect(this, &QWebEnginePage::newWindowRequested, this,
            [this](QWebEngineNewWindowRequest &request) { load(request.requestedUrl()); });
}

void WebEngineBrowserPage::javaScriptAlert(const QUrl &origin, const QString &text)
{
    if (!m_silent)
        QWebEnginePage::javaScriptAlert(origin, text);
}

bool WebEngineBrowserPage::javaScriptConfirm(const QUrl &origin, const QString &text)
{
    return m_silent ? false : QWebEnginePage::javaScriptConfirm(origin, text);
}

bool WebEngineBrowserPage::javaScriptPrompt(const QUrl &origin, const QString &text,
                                            const QString &defaultValue, QString *result)
{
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
