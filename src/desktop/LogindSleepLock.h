#pragma once

#include "desktop/SleepLockSource.h"

#include <QObject>

namespace kaede {

// systemd-logind's inhibitor lock on the system bus (org.freedesktop.login1). Asked without
// waiting; without a system bus or a login manager (containers, test machines) nothing comes back
// and nothing is said.
class LogindSleepLock : public QObject, public SleepLockSource {
    Q_OBJECT
public:
    explicit LogindSleepLock(QObject *parent = nullptr);

    void take(std::function<void(QDBusUnixFileDescriptor lock)> answered) override;
};

} // namespace kaede
