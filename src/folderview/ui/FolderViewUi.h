#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

class QWidget;

namespace kaede {

class FolderViewSettingsWindow;
class FolderViewTable;
class NameSortDirection;
class SettingsFolder;
struct Services;

// The folder display settings window for the main window: opened modally at the main window's
// top-left corner, over whatever window asked for it.
class FolderViewUi : public QObject {
    Q_OBJECT
public:
    FolderViewUi(FolderViewTable &table, SettingsFolder &settings, Services &services,
                 NameSortDirection &sortDirection, QWidget *mainWindow);

    void openSettingsWindow();
    // After the click that asked for it has finished.
    void openSettingsWindowLater() { m_openLater.start(); }
    // The window while it is open, else null.
    FolderViewSettingsWindow *settingsWindow() const;

private:
    FolderViewTable &m_table;
    SettingsFolder &m_settings;
    Services &m_services;
    NameSortDirection &m_sortDirection;
    QWidget *m_mainWindow;
    QPointer<FolderViewSettingsWindow> m_window;
    QTimer m_openLater;
};

} // namespace kaede
