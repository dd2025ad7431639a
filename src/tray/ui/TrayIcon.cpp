/*
 * Builds the notification-area icon and its menu from the `Tray` model, then keeps both in step
 * with it. The constructor names the icon, builds the menu with one action per `Tray::Item` in
 * enumeration order, and attaches the menu. Only then does it tell the model whether a tray exists
 * and wire the model's signals. Menu choices reach the model through queued connections. The
 * model's changes come back as icon visibility and the play/pause caption. The icon image is
 * painted in code at several sizes.
 */
#include "tray/ui/TrayIcon.h"

#include "platform/Texts.h"
#include "tray/TrayTexts.h"

#include <QFont>
#include <QIcon>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QSystemTrayIcon>

namespace kaede {

TrayIcon::TrayIcon(Tray &tray, QObject *parent)
    : QObject(parent), m_tray(tray), m_menu(std::make_unique<QMenu>(trayTexts::menuCaption())),
      m_icon(new QSystemTrayIcon(programIcon(), this))
{
    m_icon->setObjectName(QStringLiteral("Porm1"));
    m_icon->setToolTip(commonTexts::programTitle());
    buildMenu();
    m_icon->setContextMenu(m_menu.get());
    // This is set before the model's signals are wired and before `isIconShown` is read at the end
    // of the constructor.
    m_tray.setAvailable(desktopHasTray());
    connect(&m_tray, &Tray::iconShownChanged, m_icon, &QSystemTrayIcon::setVisible);
    // This needs `m_actions`, which `buildMenu` fills above. Only the PlayPause action's caption
    // follows the model.
    connect(&m_tray, &Tray::playCaptionChanged, m_actions[Tray::PlayPause], &QAction::setText);
    // The signal reports only later changes, so the state the model already holds is applied here
    // once.
    m_icon->setVisible(m_tray.isIconShown());
}

TrayIcon::~TrayIcon()
{
    // The icon leaves the notification area before its menu goes.
    delete m_icon;
}

void TrayIcon::buildMenu()
{
    m_menu->setObjectName(QStringLiteral("mn1"));
    for (int i = 0; i < Tray::ItemCount; ++i) {
        const auto item = static_cast<Tray::Item>(i);
        // A separator goes just before the PlayPause item. It divides the items that come before
        // it in the enumeration from the rest.
        if (item == Tray::PlayPause) {
            QAction *separator = m_menu->addSeparator();
            separator->setObjectName(QStringLiteral("横棒4"));
        }
        QAction *action = m_menu->addAction(m_tray.caption(item));
        action->setObjectName(Tray::objectName(item));
        // Queued: the menu closes before the window comes back or the program ends.
        connect(
            action, &QAction::triggered, this, [this, item] { m_tray.choose(item); },
            Qt::QueuedConnection);
        // Each action is stored at the index of its enumerator. That is why the loop runs from 0
        // up to ItemCount.
        m_actions[i] = action;
    }
}

bool TrayIcon::desktopHasTray()
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

QIcon TrayIcon::programIcon()
{
    QIcon icon;
    // There is one pixmap for each common tray size, so the desktop can pick one drawn at its size
    // instead of scaling.
    for (const int size : {16, 22, 24, 32, 48, 64}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xb0, 0x28, 0x18));
        // The corner radius is a sixth of the side: a 48 px icon gets 8 px corners.
        painter.drawRoundedRect(QRectF(0, 0, size, size), size / 6.0, size / 6.0);
        QFont font;
        font.setFamilies({QStringLiteral("IPAPGothic"), QStringLiteral("Noto Sans CJK JP")});
        // The glyph is three quarters of the side: 12 px on the 16 px icon, 36 px on the 48 px
        // one.
        font.setPixelSize(size * 3 / 4);
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(QColor(0xff, 0xe0, 0x60));
        painter.drawText(QRect(0, 0, size, size), Qt::AlignCenter, QStringLiteral("楓"));
        // The painter is ended before the pixmap is copied into the icon, so every stroke is in
        // it.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace kaede
