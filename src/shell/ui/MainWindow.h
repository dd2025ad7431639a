#pragma once

#include "settings/LastRunFile.h"
#include "settings/WindowGeometryFile.h"
#include "shell/OptionGroups.h"
#include "shell/PaneLayout.h"

#include <QGroupBox>
#include <QWidget>

#include <optional>

class QAction;
class QMenu;

namespace kaede {

class ButtonLabel;
class Prompter;
class SettingsFolder;
class SettingsPane;
class TabMenus;

// What the main window asks when the user closes it.
class CloseHandler {
public:
    virtual ~CloseHandler() = default;
    // Runs the shut-down; false keeps the window open (the resume question was cancelled).
    virtual bool closeRequested() = 0;
};

// The main window "Form1": three panes shown one at a time or all together, the tab labels above
// them, the settings pane with the option check boxes, the reset menu and the tab menus. It hands
// its panes out and reports what the user chose; what goes into the panes and what the choices do
// in other parts of the program is connected by the composition of the program.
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
    // The items of the reset menu "初期化", in menu order.
    enum ResetItem { ResetColours, ResetSettings, ResetSongList, ResetRegistrations, ResetAll };

    // `lastRun` holds the options and the swap flag; `settings` and `prompter` serve the window
    // geometry file and its messages.
    MainWindow(LastRunFile::Values &lastRun, SettingsFolder &settings, Prompter &prompter,
               QWidget *parent = nullptr);
    ~MainWindow() override;

    void setCloseHandler(CloseHandler *handler) { m_closeHandler = handler; }

    OptionGroups &options() { return m_options; }
    SettingsPane *settingsPane() const { return m_settingsPane; }
    QGroupBox *pane(PaneLayout::Pane pane) const { return m_panes[pane]; }
    ButtonLabel *tab(Tab tab) const { return m_tabs[tab]; }
    QMenu *resetMenu() const { return m_resetMenu; }
    QAction *resetAction(ResetItem item) const { return m_resetActions[item]; }
    TabMenus &tabMenus() { return *m_tabMenus; }

    bool isAllPanes() const { return m_allPanes; }
    // Maximized, or in the all-panes view that takes the screen where no window manager
    // maximizes.
    bool isMaximizedView() const { return isMaximized() || m_allPanes; }
    bool isSwapped() const { return m_lastRun.swapped; }
    int currentTab() const { return m_currentTab; }
    // Which panes are visible, in pane order.
    QList<bool> paneVisibility() const;
    // The outer size in twips, as the layout sees it.
    QSize sizeInTwips() const;

    // --- Start-up.
    // The first state of the window, before any file is read: panes hidden, the song list alone.
    void prepareForStartUp();
    // The options were loaded or reset: the boxes show them.
    void showOptions();
    // A click on an option box from outside the window (the desktop's media controls): the
    // group's rules apply and the box shows it, as after the user's own click.
    void chooseOption(OptionGroups::Box box, bool checked) { onOptionClicked(box, checked); }
    // "一般.txt": its geometry, or the defaults (written) for a new file.
    void loadWindowGeometry();
    // The end of start-up: the view the options choose, the window shown.
    void showStartUpView();

    // --- Panes and layout.
    void showSinglePane(PaneLayout::Pane pane);
    // "曲リストのみで最大化", "ブラウザのみで最大化": that pane alone in the maximized window.
    void showPaneMaximized(PaneLayout::Pane pane);
    // The browser pane alone, unless it is shown already (alone or with the others).
    void showBrowserPaneUnlessShown();
    void applyNormalLayout();
    void applyAllPanesLayout();
    void toggleSwap();
    // The browser pane alone at the size saved in "一般.txt" (a song's folder is shown there).
    void showBrowserPaneAtSavedSize();
    // The program's manual is shown: maximized, laid out the first time.
    void showMaximizedForManual(bool layOut);
    void saveWindowGeometry();

    // --- The notification-area icon.
    // Back from the icon: maximized (the all-panes arrangement is not applied), or in the
    // single-pane layout with the pane of the current view, at the size saved in "一般.txt".
    void restoreFromTray(bool maximized);

Q_SIGNALS:
    // After the window's own action for the tab (panes shown): the search and collection tabs
    // act elsewhere, and the content of a pane may need to follow its new size.
    void tabReleased(kaede::MainWindow::Tab tab);
    // After the window has shown its own menu for the tab, if it has one.
    void tabRightPressed(kaede::MainWindow::Tab tab);
    // A user's click on an option box changed the options (not during start-up).
    void optionChanged(kaede::OptionGroups::Box box);
    void resetChosen(kaede::MainWindow::ResetItem item);
    // The panes have been laid out for the window's size; their contents may follow.
    void panesLaidOut();
    // The window is to leave the screen for the notification-area icon: it was minimized, or the
    // start-up view is "システムトレイから". Whoever keeps the icon hides the window, or shows it
    // when there is no notification area.
    void trayRequested();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void buildPanes();
    void buildTabs();
    void buildResetMenu();
    void connectSettingsPane();
    void onOptionClicked(OptionGroups::Box box, bool nowChecked);
    void onTabReleased();
    void applyFitGeometry();
    void maximize();
    void setPaneVisibility(bool songList, bool browser, bool settings);
    void placeSettingsPaneForTab();
    void showPaneOfCurrentView();
    WindowGeometryFile::Geometry currentGeometry() const;
    void applyGeometry(const WindowGeometryFile::Geometry &geometry);
    void placeOnScreen(const QPoint &topLeft, const QSize &size);

    LastRunFile::Values &m_lastRun;
    SettingsFolder &m_settings;
    Prompter &m_prompter;
    OptionGroups m_options;
    CloseHandler *m_closeHandler = nullptr;

    QGroupBox *m_panes[PaneLayout::PaneCount] = {};
    SettingsPane *m_settingsPane = nullptr;
    ButtonLabel *m_tabs[TabCount] = {};
    QMenu *m_resetMenu = nullptr;
    QAction *m_resetActions[ResetAll + 1] = {};
    TabMenus *m_tabMenus = nullptr;

    int m_currentTab = SongListTab;
    bool m_allPanes = false;
    bool m_paneVisible[PaneLayout::PaneCount] = {true, false, false};
    // The window's place before the all-panes view took the screen.
    // Where a window that took the screen itself goes back to.
    std::optional<QRect> m_geometryBeforeMaximizing;
};

} // namespace kaede
