#pragma once

#include <QString>

#include <functional>

namespace kaede {

// The part of the machine's login manager that powers it off. Both calls return at once; the
// answer comes later on the event loop.
class PowerManager {
public:
    virtual ~PowerManager() = default;

    static QString yes() { return QStringLiteral("yes"); }

    // Whether this user may power the machine off now without being asked for a password:
    // "yes", "no", "challenge", "na", or an empty text when the manager cannot be reached.
    virtual void canPowerOff(std::function<void(const QString &answer)> answer) = 0;
    // Powers the machine off without asking anyone; the result is not looked at.
    virtual void powerOff() = 0;
};

} // namespace kaede
