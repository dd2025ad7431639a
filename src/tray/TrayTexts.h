#pragma once

#include <QString>

// Every text of the notification-area icon, its menu and the exit timer, written once here. Tests
// include this header instead of retyping the texts.
namespace kaede::trayTexts {

// --- The icon's menu "mn1".
inline QString menuCaption()
{
    return QStringLiteral("メニュー");
}
inline QString maximizeItem()
{
    return QStringLiteral("最大化");
}
inline QString openItem()
{
    return QStringLiteral("開く");
}
inline QString stopItem()
{
    return QStringLiteral("停止");
}
inline QString nextItem()
{
    return QStringLiteral("次の曲へ");
}
inline QString previousItem()
{
    return QStringLiteral("前の曲へ");
}
inline QString endItem()
{
    return QStringLiteral("終了");
}
// Said once when the window would go to the notification area and the desktop has none.
inline QString noTrayMessage()
{
    return QStringLiteral("このデスクトップには通知領域(システムトレイ)がないため、"
                          "Kaedeはウインドウのまま動作します｡");
}

// --- The label of the settings pane and its menu "タイマ".
inline QString timerLabelCaption()
{
    return QStringLiteral("タイマー設定");
}
inline QString timerMenuCaption()
{
    return QStringLiteral("タイマ");
}
inline QString setTimerItem()
{
    return QStringLiteral("タイマーを設定する");
}

// The countdown in the label: whole minutes, then the last minute's seconds.
inline QString minutesToEnd()
{
    return QStringLiteral("分で終了");
}
inline QString minutesToPowerOff()
{
    return QStringLiteral("分でウインドウズ終了");
}
inline QString secondsToEnd()
{
    return QStringLiteral("秒で終了");
}
inline QString secondsToPowerOff()
{
    return QStringLiteral("秒でウインドウズ終了");
}
// The time is up and the song that plays is let finish first.
inline QString endAfterSong()
{
    return QStringLiteral("曲の終わりで終了");
}
inline QString powerOffAfterSong()
{
    return QStringLiteral("曲の終わりでウインドウズ終了");
}

// --- The dialog "Form6".
inline QString dialogTitle()
{
    return QStringLiteral("タイマー設定");
}
inline QString endProgramOption()
{
    return QStringLiteral("プログラムを終了する");
}
inline QString powerOffOption()
{
    return QStringLiteral("ウインドウズを終了する");
}
inline QString minutesAfter()
{
    return QStringLiteral("分後");
}
inline QString cancelButton()
{
    return QStringLiteral("やめる");
}
inline QString cancelButtonTip()
{
    return QStringLiteral("設定解除");
}
inline QString setButton()
{
    return QStringLiteral("設定する");
}
inline QString finishSongOption()
{
    return QStringLiteral("曲の終わりまで待つ");
}
inline QString fadeOutOption()
{
    return QStringLiteral("最後の30秒で音を小さくする");
}

// The line file of the two options above (line 0: wait for the song, line 1: fade out).
inline QString timerOptionsFile()
{
    return QStringLiteral("タイマー.txt");
}

} // namespace kaede::trayTexts
