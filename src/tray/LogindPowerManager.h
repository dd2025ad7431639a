#pragma once

#include "tray/PowerManager.h"

#include <QObject>

namespace kaede {

// systemd-logind on the system bus (org.freedesktop.login1). The calls are asynchronous, so the
// window never waits for the bus; without a system bus every answer is empty.
class LogindPowerManager : public QObject, public PowerManager {
    Q_OBJECT
public:
    explicit LogindPowerManager(QObject *parent = nullptr);

    void canPowerOff(std::function<void(const QString &answer)> answer) override;
    void powerOff() override;
};

} // namespace kaede
