#pragma once

#include <QObject>
#include <QTimer>

#include <memory>

class QWidget;

namespace kaede {

class Browser;
class BrowserPane;
class LastRunFile;
class RegistrationDialogs;
class SettingsFolder;
struct Services;

// The browser's windows in the main window: the browser pane and the registration dialogs, built
// over the browser's models and connected to them. What the pane asks of other subsystems (drops
// for the player, showing itself, the manual) leaves through the pane's signals.
class BrowserUi : public QObject {
    Q_OBJECT
public:
    BrowserUi(Browser &browser, LastRunFile &lastRun, SettingsFolder &settings, Services &services,
              QWidget *mainWindow);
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

Q_SIGNALS:
    // The pane wants to be the one shown.
    void paneShowRequested();

private:
    void connectPane();

    Browser &m_browser;
    std::unique_ptr<RegistrationDialogs> m_dialogs;
    BrowserPane *m_pane;
    QTimer m_openOrderDialog;      // Timer2
    QTimer m_openPageSourceDialog; // Timer3
};

} // namespace kaede
