#pragma once

#include "player/MediaDevice.h"
#include "settings/LastRunFile.h"
#include "shell/ui/MainWindow.h"
#include "tray/ExitTimer.h"

#include <functional>
#include <memory>

class QDBusConnection;

namespace kaede {

class Appearance;
class AppearanceUi;
class Browser;
class BrowserUi;
class Clock;
class Collections;
class CollectionsUi;
class ColourMode;
class DesktopBridge;
class FolderViewTable;
class FolderViewUi;
class LogindPowerManager;
class LogindSleepLock;
class MprisService;
class Player;
class PlayerUi;
class PowerManager;
class SettingsFolder;
class SleepInhibitor;
class SleepLockSource;
class SystemShutdown;
class Tray;
class TrayUi;
struct Services;

// The whole program over one settings folder: the main window and one facade per subsystem,
// built here and connected here; no subsystem builds another's objects. `startUp` runs the
// start-up sequence, closing the main window the shut-down.
class Program : public CloseHandler {
public:
    // `device` plays the songs (null: the desktop's sound output); `clock` drives the timers;
    // `power` powers the machine off at the exit timer's word (null: the system's login manager).
    Program(SettingsFolder &settings, Services &services,
            std::unique_ptr<MediaDevice> device = nullptr, Clock *clock = nullptr,
            PowerManager *power = nullptr);
    ~Program() override;
    Program(const Program &) = delete;
    Program &operator=(const Program &) = delete;

    // Reads the settings files in their order, builds the first state and shows the start-up view.
    void startUp();
    // The desktop's media controls on `sessionBus` (none without a bus), and a lock from
    // `sleepLock` (null: the login manager's, none without one) that keeps the machine awake while
    // a song plays. Tests that want neither leave this out.
    void joinDesktop(const QDBusConnection &sessionBus, SleepLockSource *sleepLock = nullptr);
    MprisService *mpris() { return m_mpris.get(); }

    MainWindow &window() { return *m_window; }
    LastRunFile &lastRun() { return m_lastRun; }
    ColourMode &colourMode() { return *m_colourMode; }
    Player &player() { return *m_player; }
    PlayerUi &playerUi() { return *m_playerUi; }
    Browser &browser() { return *m_browser; }
    BrowserUi &browserUi() { return *m_browserUi; }
    FolderViewTable &folderViewTable() { return *m_folderViewTable; }
    FolderViewUi &folderViewUi() { return *m_folderViewUi; }
    Tray &tray() { return *m_tray; }
    TrayUi &trayUi() { return *m_trayUi; }
    ExitTimer &exitTimer() { return *m_exitTimer; }
    Collections &collections() { return *m_collections; }
    CollectionsUi &collectionsUi() { return *m_collectionsUi; }
    Appearance &appearance() { return *m_appearance; }
    AppearanceUi &appearanceUi() { return *m_appearanceUi; }

    // "設定の初期化": the last-run values back to their defaults, shown and written; what the
    // option boxes drive follows them, as after a click.
    void resetLastRun();
    // "全部初期化".
    void resetEverything();

    // The shut-down that asks nothing: the end of the desktop session, SIGTERM and SIGINT.
    // Resume is decided without the question, playback stops and the files of the shut-down are
    // written. It runs once; closing the window afterwards writes nothing more.
    void shutDownQuietly();
    bool hasShutDown() const { return m_shutDown; }
    // What ends the program once its files are written (main: leave every event loop, a modal
    // window's among them). Other windows may still be open, or the main window hidden behind the
    // icon: the program ends with its main window, whatever else is on screen. Unset, nothing
    // ends, which is what tests want.
    void setProgramEnder(std::function<void()> ender) { m_programEnder = std::move(ender); }
    // The tray's "終了" and the end of the exit timer: the quiet shut-down, then the program ends
    // at once, with no other closing step.
    void endQuietly();

private:
    bool closeRequested() override;
    // Every file the shut-down writes, whichever way the program ends.
    void writeFilesAtExit();

    void buildPlayer(std::unique_ptr<MediaDevice> device, Clock &clock);
    void buildBrowser(Clock &clock);
    void buildFolderView();
    void buildTray(Clock &clock, PowerManager *power);
    void connectTray();
    void connectExitTimer();
    void goToTray();
    void onTimeUp(ExitTimer::Action action);
    void endProgram();
    void buildCollections();
    void buildAppearance();
    void onColourModeClicked(bool on);
    void onFontBarPressed(double xTwips);
    void connectWindow();
    void connectPlayerAndBrowser();
    void connectWebSearch();
    void connectTabMenus();
    void connectCollections();
    void connectBookmarks();
    bool loadLastRun();
    void readCollectionOnceShown();
    void saveLastRun();
    void applyFontSize();
    void placeSongListControls();
    void placeBrowserControls();
    void onTabReleased(MainWindow::Tab tab);
    void onReset(MainWindow::ResetItem item);

    SettingsFolder &m_settings;
    Services &m_services;
    LastRunFile m_lastRun;
    std::unique_ptr<Player> m_player;
    std::unique_ptr<Browser> m_browser;
    std::unique_ptr<FolderViewTable> m_folderViewTable;
    std::unique_ptr<Tray> m_tray;
    std::unique_ptr<ExitTimer> m_exitTimer;
    std::unique_ptr<LogindPowerManager> m_logind;
    std::unique_ptr<SystemShutdown> m_systemShutdown;
    std::unique_ptr<Collections> m_collections;
    std::unique_ptr<Appearance> m_appearance;
    // The window owns every widget and goes first, while the models its widgets show still exist.
    std::unique_ptr<MainWindow> m_window;
    ColourMode *m_colourMode = nullptr;
    PlayerUi *m_playerUi = nullptr;
    BrowserUi *m_browserUi = nullptr;
    FolderViewUi *m_folderViewUi = nullptr;
    TrayUi *m_trayUi = nullptr;
    CollectionsUi *m_collectionsUi = nullptr;
    AppearanceUi *m_appearanceUi = nullptr;
    bool m_shutDown = false;
    std::function<void()> m_programEnder;
    std::unique_ptr<DesktopBridge> m_desktopBridge;
    std::unique_ptr<MprisService> m_mpris;
    std::unique_ptr<LogindSleepLock> m_logindSleepLock;
    std::unique_ptr<SleepInhibitor> m_sleepInhibitor;
};

} // namespace kaede
