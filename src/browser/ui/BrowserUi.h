#pragma once

#include "browser/SearchOptions.h"
#include "browser/WebSearchSite.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

namespace kaede {

class Browser;
class BrowserPane;
class Clock;
class LastRunFile;
class LinkPatrol;
class LinkPatrolWindows;
class RegistrationDialogs;
class SettingsFolder;
class WebSearch;
class WebSearchWindows;
struct Services;

// The browser's windows in the main window: the browser pane, the registration dialogs, the web
// search window and the link patrol, built over the browser's models and connected to them. What
// the pane asks of other subsystems (drops for the player, showing itself, the manual) leaves
// through the pane's signals.
class BrowserUi : public QObject {
    Q_OBJECT
public:
    // `clock` times the waits of the web search.
    BrowserUi(Browser &browser, LastRunFile &lastRun, SettingsFolder &settings, Services &services,
              Clock &clock, QWidget *mainWindow);
    ~BrowserUi() override;

    BrowserPane *pane() const { return m_pane; }
    RegistrationDialogs &dialogs() { return *m_dialogs; }

    // Puts the pane into its frame of the main window, with the row of player buttons under it.
    void placeInto(QWidget *frame, QWidget *playerButtons);

    // The list editing window and the page source settings window, opened after the click or the
    // menu that asked for them has finished.
    void openOrderDialogLater() { m_openOrderDialog.start(); }
    void openPageSourceDialogLater() { m_openPageSourceDialog.start(); }
    // "ブラウザ登録リストを初期化": an empty list, its page shown.
    void resetRegistrationList();

    // The web search window, after the click or menu that asked for it; `once` is the proposal
    // chosen from the search tab's menu for this opening only.
    void openWebSearchLater(std::optional<SearchOptions::Proposal> once = std::nullopt);
    // The song list's search items.
    void searchSong(WebSearchSite site, const QString &songName, int selectedCount);
    // The name the search window proposes for the song selected in the song list.
    void setSelectedSongName(std::function<QString()> source);
    // The main window is closing: a search waiting for a site gives up.
    void endWaits();

    WebSearch &webSearch() { return *m_webSearch; }
    WebSearchWindows &webSearchWindows() { return *m_webSearchWindows; }
    LinkPatrol &linkPatrol() { return *m_patrol; }
    LinkPatrolWindows &linkPatrolWindows() { return *m_patrolWindows; }

Q_SIGNALS:
    // The pane wants to be the one shown.
    void paneShowRequested();

private:
    void connectPane();
    void buildWebSearch(SettingsFolder &settings, Services &services, Clock &clock,
                        QWidget *mainWindow);
    void buildPatrol(SettingsFolder &settings, Services &services, QWidget *mainWindow);

    Browser &m_browser;
    std::unique_ptr<RegistrationDialogs> m_dialogs;
    // The pane lives in the main window's frame, which may go before this object.
    QPointer<BrowserPane> m_pane;
    std::function<QString()> m_selectedSongName;
    std::unique_ptr<WebSearch> m_webSearch;
    std::unique_ptr<WebSearchWindows> m_webSearchWindows;
    std::unique_ptr<LinkPatrol> m_patrol;
    std::unique_ptr<LinkPatrolWindows> m_patrolWindows;
    QTimer m_openOrderDialog;      // Timer2
    QTimer m_openPageSourceDialog; // Timer3
};

} // namespace kaede
