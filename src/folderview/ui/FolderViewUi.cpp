/*
 * Opens the settings window modally, either at once or through a zero-interval single-shot timer
 * that fires on a later turn of the event loop. While exec() runs, m_window points at the window
 * on the stack. The QPointer becomes null once that window is destroyed.
 */
#include "folderview/ui/FolderViewUi.h"

#include "folderview/ui/FolderViewSettingsWindow.h"
#include "platform/Services.h"

#include <QApplication>

namespace kaede {

FolderViewUi::FolderViewUi(FolderViewTable &table, SettingsFolder &settings, Services &services,
                           NameSortDirection &sortDirection, QWidget *mainWindow)
    : QObject(mainWindow), m_table(table), m_settings(settings), m_services(services),
      m_sortDirection(sortDirection), m_mainWindow(mainWindow)
{
    // Starting the timer again before it fires only restarts it, so several quick requests open
    // one window.
    m_openLater.setSingleShot(true);
    m_openLater.setInterval(0);
    connect(&m_openLater, &QTimer::timeout, this, &FolderViewUi::openSettingsWindow);
}

FolderViewSettingsWindow *FolderViewUi::settingsWindow() const
{
    return m_window;
}

void FolderViewUi::openSettingsWindow()
{
    // exec() runs a nested event loop, so the timer can fire while the window is open; such a
    // request does nothing.
    if (m_window)
        return;
    QWidget *owner = QApplication::activeModalWidget();
    FolderViewSettingsWindow window(
        {m_table, m_settings, m_services.beeper, m_services.prompter, m_sortDirection},
        m_mainWindow, owner ? owner : m_mainWindow);
    // The window is destroyed when this function returns, which clears m_window again.
    m_window = &window;
    window.exec();
}

} // namespace kaede
