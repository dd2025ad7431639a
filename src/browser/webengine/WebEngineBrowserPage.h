#pragma once

#include <QWebEnginePage>

namespace kaede {

// The web page of the browser: while silent, scripts of the page cannot open message boxes or
// fill the console; windows a page opens come back into this page, as the browser has one view.
class WebEngineBrowserPage : public QWebEnginePage {
    Q_OBJECT
public:
    explicit WebEngineBrowserPage(QObject *parent = nullptr);

    void setSilent(bool silent) { m_silent = silent; }
    bool isSilent() const { return m_silent; }

protected:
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
