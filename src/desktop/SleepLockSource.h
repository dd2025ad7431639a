#pragma once

#include <QDBusUnixFileDescriptor>

#include <functional>

namespace kaede {

// Where the lock that keeps the machine awake comes from: the login manager hands out a file
// descriptor, and the lock holds for as long as that descriptor stays open anywhere.
class SleepLockSource {
public:
    virtual ~SleepLockSource() = default;
    // Asks for a lock; `answered` runs later on the event loop with the descriptor (not valid
    // when refused), or never when there is no one to ask.
    virtual void take(std::function<void(QDBusUnixFileDescriptor lock)> answered) = 0;
};

} // namespace kaede
