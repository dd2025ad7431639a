#pragma once

#include <QObject>
#include <QString>

namespace kaede {

class Prompter;

// The notification-area icon and its menu "mn1": the icon is either absent (the main window on
// screen) or shown (the window hidden). Minimizing the window and the start "システムトレイから"
// send the program to the icon; the menu brings the window back, controls playback and ends the
// program. What each item does elsewhere is reported and connected by the program.
//
// A desktop without a notification area would leave a hidden window unreachable: then the window
// stays where it is, and the user is told why, once.
class Tray : public QObject {
    Q_OBJECT
public:
    // The items of the menu, in menu order (a separator stands between Open and PlayPause).
    enum Item { Maximize, Open, PlayPause, Stop, Next, Previous, End, ItemCount };

    explicit Tray(Prompter &prompter, QObject *parent = nullptr);

    static QString objectName(Item item);
    // The caption of every item but PlayPause, whose caption follows the player.
    static QString fixedCaption(Item item);
    QString caption(Item item) const;

    bool isIconShown() const { return m_iconShown; }
    // Whether the desktop has a notification area; the widget side tells.
    void setAvailable(bool available) { m_available = available; }
    bool isAvailable() const { return m_available; }

    // The window is to disappear into the icon: true when it may hide (the icon is shown), false
    // when there is no notification area (the reason is said the first time).
    bool sendToTray();
    // The window is back on screen by another way: the icon goes.
    void removeIcon();

    // The user chose an item of the menu.
    void choose(Item item);

public Q_SLOTS:
    // "再生" or "一時停止", as the player says.
    void setPlayCaption(const QString &caption);

Q_SIGNALS:
    void iconShownChanged(bool shown);
    void playCaptionChanged(const QString &caption);
    // "最大化" (maximized) and "開く" (normal): the icon is gone; the window is to come back.
    void windowRequested(bool maximized);
    void playToggleChosen();
    void stopChosen();
    void nextChosen();
    void previousChosen();
    // "終了": the icon is gone; the program is to end the quiet way.
    void endChosen();

private:
    void setIconShown(bool shown);

    Prompter &m_prompter;
    bool m_available = true;
    bool m_iconShown = false;
    bool m_absenceTold = false;
    QString m_playCaption;
};

} // namespace kaede
