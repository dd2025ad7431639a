#pragma once

#include "browser/BrowserPaneController.h"
#include "settings/LastRunFile.h"

#include <QWidget>

#include <functional>
#include <memory>

class QLineEdit;
class QVBoxLayout;

namespace kaede {

class BrowserComponent;
class BrowserPaneMenus;
class ButtonLabel;
class SettingsFolder;
struct Services;

// The content of the browser pane "Kaedeブラウザ": the browser "IE1", the back and forward arrows,
// the home label, the side labels "追加" and "書換", room for a row of player buttons, and the
// home address box with its label (placed by the main window in its settings pane). The browser
// engine is made when the pane is first shown, and goes home (or to an address asked for before)
// at that moment; it then stays for the rest of the run.
class BrowserPane : public QWidget {
    Q_OBJECT
public:
    using BrowserFactory = std::function<std::unique_ptr<BrowserComponent>(QWidget *parent)>;

    BrowserPane(Services &services, const SettingsFolder &settings, LastRunFile::Values &lastRun,
                QWidget *parent = nullptr);
    ~BrowserPane() override;

    BrowserPaneController &controller() { return *m_controller; }
    // Null until the pane has been shown (or ensureBrowser was called).
    BrowserComponent *browser() const { return m_browser.get(); }
    // The browser is made by createWebEngineBrowser unless a test gives another maker.
    void setBrowserFactory(BrowserFactory factory) { m_factory = std::move(factory); }
    void ensureBrowser();

    // The home address box "アドレスボックス" and its label "フルパスラベル"; the main window
    // moves them into its settings pane.
    QLineEdit *addressBox() const { return m_addressBox; }
    ButtonLabel *fullPathLabel() const { return m_fullPathLabel; }
    // The row of player buttons "Picture3_1", made by the player.
    void setPlayerButtons(QWidget *row);
    // The home address was loaded or reset in the last-run values: show it.
    void refreshHomeAddress();

    // Calls of the rest of the program.
    void showFolderOfFile(const QString &path);
    // A drop handed files to the registration list: show its page. After a replacing drop the
    // patrol stops and the home label says so.
    void showRegistrationPageAfterDrop(bool replaced);
    void setCurrentPageAsHome();
    void restoreDefaultHome();
    // The pane's tab was chosen: a picture shown alone is fitted to the pane again.
    void fitPictureIfShown();
    void resetHistory();
    // Colour setting reaches the arrows only while they are enabled: both are on while it is, and
    // ending it starts the history over from the page shown, both arrows off.
    void setColourMode(bool on);

    BrowserPaneMenus &menus() { return *m_menus; }
    ButtonLabel *homeLabel() const { return m_homeLabel; }
    ButtonLabel *backArrow() const { return m_backArrow; }
    ButtonLabel *forwardArrow() const { return m_forwardArrow; }
    // The strip under the arrows, "矢下ラベル".
    QWidget *arrowStrip() const { return m_arrowStrip; }
    // Where the browser "IE1" is shown, and the row of player buttons: placed with the labels by
    // the layout of the main window.
    QWidget *browserHost() const { return m_browserHost; }
    QWidget *playerButtons() const { return m_playerButtons; }
    // From now on the window's layout places them; until then, the pane shown on its own keeps
    // the browser beside its column of labels.
    void setPlacedByWindow() { m_placedByWindow = true; }
    ButtonLabel *addLabel() const { return m_addLabel; }
    ButtonLabel *replaceLabel() const { return m_replaceLabel; }

Q_SIGNALS:
    // The side labels, for the registration dialogs and the player's drop intake.
    void addLabelReleased();
    void addLabelRightPressed();
    void addLabelDropped(const QStringList &paths);
    void replaceLabelReleased();
    void replaceLabelRightPressed();
    void replaceLabelDropped(const QStringList &paths);
    // Files dropped on the home label, for the registration list.
    void homeLabelDropped(const QStringList &paths);
    // Home, refresh and stop ask for the browser pane to be the one shown.
    void paneShowRequested();
    // The program's manual is shown: maximise the window (and lay it out when `layOut`).
    void readmeShown(bool layOut);
    void browserCreated(kaede::BrowserComponent *browser);

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildLabels();
    void buildAddressBox();
    void buildLayout();
    void connectArrows();
    void connectHomeLabel();
    void connectSideLabels();
    void connectMenus();

    std::unique_ptr<BrowserPaneController> m_controller;
    BrowserFactory m_factory;
    std::unique_ptr<BrowserComponent> m_browser;
    BrowserPaneMenus *m_menus = nullptr;
    ButtonLabel *m_backArrow = nullptr;
    ButtonLabel *m_forwardArrow = nullptr;
    QWidget *m_arrowStrip = nullptr;
    ButtonLabel *m_homeLabel = nullptr;
    ButtonLabel *m_addLabel = nullptr;
    ButtonLabel *m_replaceLabel = nullptr;
    ButtonLabel *m_fullPathLabel = nullptr;
    QLineEdit *m_addressBox = nullptr;
    QWidget *m_browserHost = nullptr;
    QVBoxLayout *m_browserLayout = nullptr;
    QWidget *m_playerButtons = nullptr;
    bool m_placedByWindow = false;
    LastRunFile::Values &m_lastRun;
};

} // namespace kaede
