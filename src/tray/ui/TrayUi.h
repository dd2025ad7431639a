#pragma once

#include <QObject>

class QMenu;
class QWidget;

namespace kaede {

class ButtonLabel;
class ExitTimer;
class PointerPlacer;
class SettingsFolder;
class Tray;
class TrayIcon;

// The widgets of the notification-area icon and of the exit timer: the icon with its menu, the
// label `タイマーラベル` that shows the countdown and opens the menu "タイマ" on a right release,
// and the dialog `Form6`, which starts or cancels the timer.
class TrayUi : public QObject {
    Q_OBJECT
public:
    TrayUi(Tray &tray, ExitTimer &timer, SettingsFolder &settings, PointerPlacer &pointer,
           QWidget *mainWindow);

    TrayIcon *icon() const { return m_icon; }
    // `タイマーラベル`, made once into `parent`.
    ButtonLabel *createTimerLabel(QWidget *parent);
    ButtonLabel *timerLabel() const { return m_timerLabel; }
    QMenu *timerMenu() const { return m_timerMenu; }

    // `Form6`, modally, once the menu that asked for it has closed.
    void openTimerDialogLater();
    void openTimerDialog();

private:
    ExitTimer &m_timer;
    SettingsFolder &m_settings;
    PointerPlacer &m_pointer;
    QWidget *m_mainWindow;
    TrayIcon *m_icon;
    QMenu *m_timerMenu;
    ButtonLabel *m_timerLabel = nullptr;
    bool m_dialogOpen = false;
};

} // namespace kaede
