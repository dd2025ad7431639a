#pragma once

#include "browser/SearchOptions.h"
#include "browser/WebSearchForm.h"
#include "platform/Services.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <optional>

class QWidget;

namespace kaede {

class SettingsFolder;
class WebSearch;
class WebSearchDialog;

// Opens the web search window for the main window and runs the searches it and the song list ask
// for. The window opens after the click or menu that asked for it has finished, at the main
// window's top-left corner; each opening makes a new window that reads the history afresh.
class WebSearchWindows : public QObject {
    Q_OBJECT
public:
    struct Context {
        QWidget *mainWindow;
        SettingsFolder &settings;
        SearchOptions &options;
        Services services;
        WebSearchForm::Sources sources;
    };

    WebSearchWindows(const Context &context, WebSearch &search, QObject *parent = nullptr);

    // The search tab: the saved proposal; its menu: `once` for this opening only.
    void openLater(std::optional<SearchOptions::Proposal> once = std::nullopt);
    // The song list's search items: one song's name on a site; several selected songs beep.
    void searchSong(WebSearchSite site, const QString &songName, int selectedCount);

    // The window while it is open, else null.
    WebSearchDialog *dialog() const;

Q_SIGNALS:
    // A search is about to run: the browser pane comes to the front first.
    void paneShowRequested();

private:
    void open();
    void run(WebSearchSite site, const QString &keyword);

    Context m_context;
    WebSearch &m_search;
    QTimer m_openTimer; // Tm6, and Tm2 for the tab menu
    std::optional<SearchOptions::Proposal> m_once;
    QPointer<WebSearchDialog> m_dialog;
};

} // namespace kaede
