/*
 * Keeps the icon's shown state and the play item's caption, maps menu items to object names and
 * captions, and turns menu choices into signals. setIconShown and setPlayCaption emit only on a
 * real change, so listeners see no repeats. With no notification area, sendToTray refuses and the
 * prompter speaks once.
 */
#include "tray/Tray.h"

#include "platform/Services.h"
#include "tray/TrayTexts.h"

namespace kaede {

Tray::Tray(Prompter &prompter, QObject *parent) : QObject(parent), m_prompter(prompter) {}

QString Tray::objectName(Item item)
{
    switch (item) {
    case Maximize:
        return QStringLiteral("最大化");
    case Open:
        return QStringLiteral("リストを開く");
    case PlayPause:
        return QStringLiteral("再生");
    case Stop:
        return QStringLiteral("停止");
    case Next:
        return QStringLiteral("次の曲へ");
    case Previous:
        return QStringLiteral("前の曲へ");
    case End:
    case ItemCount:
        break;
    }
    // End, and any value outside the enum, fall through to "mnend".
    return QStringLiteral("mnend");
}

QString Tray::fixedCaption(Item item)
{
    switch (item) {
    case Maximize:
        return trayTexts::maximizeItem();
    case Open:
        return trayTexts::openItem();
    case Stop:
        return trayTexts::stopItem();
    case Next:
        return trayTexts::nextItem();
    case Previous:
        return trayTexts::previousItem();
    case End:
        return trayTexts::endItem();
    case PlayPause:
    case ItemCount:
        break;
    }
    // PlayPause has no fixed text; caption() gives m_playCaption for it instead.
    return {};
}

QString Tray::caption(Item item) const
{
    return item == PlayPause ? m_playCaption : fixedCaption(item);
}

bool Tray::sendToTray()
{
    if (!m_available) {
        // m_absenceTold makes the message appear once per Tray object; later calls only return
        // false, so the window stays.
        if (!m_absenceTold) {
            m_absenceTold = true;
            m_prompter.message(trayTexts::noTrayMessage());
        }
        return false;
    }
    setIconShown(true);
    return true;
}

void Tray::removeIcon()
{
    setIconShown(false);
}

void Tray::choose(Item item)
{
    switch (item) {
    case Maximize:
    case Open:
        // The icon is removed before the signal, so handlers already see it gone.
        removeIcon();
        Q_EMIT windowRequested(item == Maximize);
        break;
    case PlayPause:
        Q_EMIT playToggleChosen();
        break;
    case Stop:
        Q_EMIT stopChosen();
        break;
    case Next:
        Q_EMIT nextChosen();
        break;
    case Previous:
        Q_EMIT previousChosen();
        break;
    case End:
        // The same order applies for End: the icon is gone before the program is asked to end.
        removeIcon();
        Q_EMIT endChosen();
        break;
    case ItemCount:
        break;
    }
}

void Tray::setPlayCaption(const QString &caption)
{
    if (caption == m_playCaption)
        return;
    m_playCaption = caption;
    Q_EMIT playCaptionChanged(caption);
}

void Tray::setIconShown(bool shown)
{
    // Without this guard, every repeated call would emit the signal again.
    if (shown == m_iconShown)
        return;
    m_iconShown = shown;
    Q_EMIT iconShownChanged(shown);
}

} // namespace kaede
