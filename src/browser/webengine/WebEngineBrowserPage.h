#pragma once

#include <QWebEnginePage>

namespace kaede {

// The web page of the browser: while silent, scripts of the page cannot open message boxes or
// fill the console; windows a page opens come back into this page, as the browser has one view.
// Pages shown here include local files (the registration page lists whatever was registered):
// no page may go to a "javascript:" or "data:" address, and a local page cannot read other local
// files through script (see LocalFileReadGuard).
class WebEngineBrowserPage : public QWebEnginePage {
    Q_OBJECT
public:
    explicit WebEngineBrowserPage(QObject *parent = nullptr);

    void setSilent(bool silent) { m_silent = silent; }
    bool isSilent() const { return m_silent; }

    // "javascript:" and "data:" addresses are refused wherever they come from.
    static bool isRefusedAddress(const QUrl &url);

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;
    void javaScriptAlert(const QUrl &origin, const QString &text) override;
    bool javaScriptConfirm(const QUrl &origin, const QString &text) override;
    bool javaScriptPrompt(const QUrl &origin, const QString &text, const QString &defaultValue,
                          QString *result) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString &message,
                                  int line, const QString &source) override;

private:
    bool m_silent = false;
};

} // namespace kaede
