#pragma once

#include "tray/Tray.h"

#include <QObject>

#include <memory>

class QAction;
class QIcon;
class QMenu;
class QSystemTrayIcon;

namespace kaede {

// The icon in the desktop's notification area (`Porm1`) with the tooltip "Kaede" and the menu
// "mn1" on the right button; a left click or a double click does nothing. It shows what the model
// `Tray` says and hands the menu's choices to it.
class TrayIcon : public QObject {
    Q_OBJECT
public:
    explicit TrayIcon(Tray &tray, QObject *parent = nullptr);
    ~TrayIcon() override;

    // Whether the desktop shows icons of programs (a StatusNotifier host or an XEmbed tray).
    static bool desktopHasTray();
    // The program's own icon: the maple leaf's character on the program's dark red.
    static QIcon programIcon();

    QSystemTrayIcon *icon() const { return m_icon; }
    QMenu *menu() const { return m_menu.get(); }
    QAction *action(Tray::Item item) const { return m_actions[item]; }

private:
    void buildMenu();

    Tray &m_tray;
    std::unique_ptr<QMenu> m_menu;
    QSystemTrayIcon *m_icon;
    QAction *m_actions[Tray::ItemCount] = {};
};

} // namespace kaede
