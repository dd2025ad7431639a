#pragma once

#include <QString>

// The names the program shows the desktop: media controls and the login manager's list of what
// holds the machine awake. Written once here; tests include this header.
namespace kaede::desktopTexts {

inline QString identity()
{
    return QStringLiteral("Kaede");
}
inline QString desktopEntry()
{
    return QStringLiteral("kaede");
}

// --- The lock that keeps the machine from sleeping while a song plays.
inline QString sleepLockWhat()
{
    return QStringLiteral("sleep:idle");
}
inline QString sleepLockWho()
{
    return QStringLiteral("Kaede");
}
inline QString sleepLockWhy()
{
    return QStringLiteral("再生中");
}
inline QString sleepLockMode()
{
    return QStringLiteral("block");
}

} // namespace kaede::desktopTexts
