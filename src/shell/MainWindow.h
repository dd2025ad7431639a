#pragma once

#include "player/MediaDevice.h"
#include "shell/LastRunFile.h"
#include "shell/OptionGroups.h"
#include "shell/PaneLayout.h"
#include "shell/WindowGeometryFile.h"

#include <QGroupBox>
#include <QTimer>
#include <QWidget>

#include <memory>

class QMenu;

namespace kaede {

class BrowserPane;
class ButtonLabel;
class EmbedSettings;
class MediaDevice;
class Player;
class PlayerUi;
class RegistrationDialogs;
class RegistrationList;
class SettingsFolder;
class SettingsPane;
class SiteAddresses;
class TabMenus;
struct Services;

// The main window "Form1": three panes shown one at a time or all together, the tab labels above
// them, the option check boxes, the reset menu, and the start-up and shut-down of the program.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    enum Tab {
        SongListTab = 0,
        BrowserTab = 1,
        CollectionTab = 2,
        AllPanesTab = 3,
        SettingsTab = 4,
        SearchTab = 5,
        TabCount = 6
    };

    // `device` plays the songs; null gives the system's audio output.
    MainWindow(SettingsFolder &settings, Services &services,
               std::unique_ptr<MediaDevice> device = nullptr, QWidget *parent = nullptr);
    ~MainWindow() override;

    // Reads the settings files, builds the initial state and shows the start-up view.
    void startUp();

    LastRunFile &lastRun() { return m_lastRun; }
    OptionGroups &options() { return m_options; }
    SettingsPane *settingsPane() const { return m_settingsPane; }
    QGroupBox *pane(PaneLayout::Pane pane) const { return m_panes[pane]; }
    ButtonLabel *tab(Tab tab) const { return m_tabs[tab]; }
    QMenu *resetMenu() const { return m_resetMenu; }
    Player &player() { return *m_player; }
    PlayerUi &playerUi() { return *m_playerUi; }
    BrowserPane &browserPane() { return *m_browserPane; }
    RegistrationList &registrations() { return *m_registrations; }
    RegistrationDialogs &registrationDialogs() { return *m_registrationDialogs; }
    TabMenus &tabMenus() { return *m_tabMenus; }

    bool isStarting() const { return m_options.isStarting(); }
    bool isAllPanes() const { return m_allPanes; }
    bool isSwapped() const { return m_lastRun.values().swapped; }
    int currentTab() const { return m_currentTab; }
    // Which panes are visible, in pane order.
    QList<bool> paneVisibility() const;

    void showSinglePane(PaneLayout::Pane pane);
    void applyNormalLayout();
    void applyAllPanesLayout();
    void toggleSwap();
    void saveWindowGeometry();
    void resetLastRun();
    void resetEverything();
    // Shows the folder of a song in the browser pane alone, at the saved window size.
    void showFolderOfSong(const QString &path);
    // The outer size in twips, as the layout sees it.
    QSize sizeInTwips() const;

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;

private:
    void buildTabs();
    void buildPanes();
    void buildResetMenu();
    void buildPlayer(std::unique_ptr<MediaDevice> device);
    void buildBrowser();
    void connectSettingsPane();
    void connectPlayer();
    void connectBrowserPane();
    void connectRegistrations();
    void connectTabMenus();

    void loadLastRun();
    void loadWindowGeometry();
    void applyStartupView();
    void syncOptionsToWidgets();
    void onOptionClicked(OptionGroups::Box box, bool nowChecked);
    void onTabPressed(Tab tab);
    void onTabReleased();
    void applyFitGeometry();
    void placeSongListControls(const QSize &twips);
    void applyArrangement();
    void setPaneVisibility(bool songList, bool browser, bool settings);
    void placeSettingsPaneForTab();
    void saveLastRun();
    void applyFontSize();
    void showBrowserPaneUnlessShown();
    void showReadme(bool layOut);

    SettingsFolder &m_settings;
    Services &m_services;
    LastRunFile m_lastRun;
    OptionGroups m_options;

    QGroupBox *m_panes[PaneLayout::PaneCount] = {};
    SettingsPane *m_settingsPane = nullptr;
    ButtonLabel *m_tabs[TabCount] = {};
    QMenu *m_resetMenu = nullptr;
    TabMenus *m_tabMenus = nullptr;

    std::unique_ptr<Player> m_player;
    PlayerUi *m_playerUi = nullptr;
    std::unique_ptr<SiteAddresses> m_sites;
    std::unique_ptr<EmbedSettings> m_embed;
    std::unique_ptr<RegistrationList> m_registrations;
    std::unique_ptr<RegistrationDialogs> m_registrationDialogs;
    BrowserPane *m_browserPane = nullptr;
    // The direction of the next name sort of the registration list editor.
    bool m_registrationSortAscending = true;

    int m_currentTab = SongListTab;
    bool m_allPanes = false;
    bool m_rebuildRegistrationPage = false;
    bool m_paneVisible[PaneLayout::PaneCount] = {true, false, false};

    // One-shot timers that open a window after the click that asked for it has finished.
    QTimer m_openRegistrationOrder; // Timer2
    QTimer m_openPageSource;        // Timer3
    QTimer m_openSearch;            // Tm6
};

} // namespace kaede
