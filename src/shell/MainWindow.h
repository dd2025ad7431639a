#pragma once

#include "shell/LastRunFile.h"
#include "shell/OptionGroups.h"
#include "shell/PaneLayout.h"
#include "shell/WindowGeometryFile.h"

#include <QGroupBox>
#include <QTimer>
#include <QWidget>

#include <functional>

class QMenu;

namespace kaede {

class ButtonLabel;
class SettingsFolder;
class SettingsPane;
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

    MainWindow(SettingsFolder &settings, Services &services, QWidget *parent = nullptr);
    ~MainWindow() override;

    // Reads the settings files, builds the initial state and shows the start-up view.
    void startUp();

    LastRunFile &lastRun() { return m_lastRun; }
    OptionGroups &options() { return m_options; }
    SettingsPane *settingsPane() const { return m_settingsPane; }
    QGroupBox *pane(PaneLayout::Pane pane) const { return m_panes[pane]; }
    ButtonLabel *tab(Tab tab) const { return m_tabs[tab]; }
    QMenu *resetMenu() const { return m_resetMenu; }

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
    void connectSettingsPane();

    void loadLastRun();
    void loadWindowGeometry();
    void applyStartupView();
    void syncOptionsToWidgets();
    void onOptionClicked(OptionGroups::Box box, bool nowChecked);
    void onTabPressed(Tab tab);
    void onTabReleased();
    void applyFitGeometry();
    void applyArrangement();
    void setPaneVisibility(bool songList, bool browser, bool settings);
    void placeSettingsPaneForTab();
    void saveLastRun();

    SettingsFolder &m_settings;
    Services &m_services;
    LastRunFile m_lastRun;
    OptionGroups m_options;

    QGroupBox *m_panes[PaneLayout::PaneCount] = {};
    SettingsPane *m_settingsPane = nullptr;
    ButtonLabel *m_tabs[TabCount] = {};
    QMenu *m_resetMenu = nullptr;

    int m_currentTab = SongListTab;
    bool m_allPanes = false;
    bool m_paneVisible[PaneLayout::PaneCount] = {true, false, false};

    // One-shot timers that open a window after the click that asked for it has finished.
    QTimer m_openRegistrationOrder; // Timer2
    QTimer m_openPageSource;        // Timer3
    QTimer m_openSearch;            // Tm6
};

} // namespace kaede
