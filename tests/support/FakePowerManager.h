#pragma once

#include "tray/PowerManager.h"

#include <QList>
#include <QString>

#include <functional>

namespace kaede::test {

// A login manager that never powers anything off: it keeps the question until the test answers it
// and counts the power-off requests.
class FakePowerManager final : public PowerManager {
public:
    void canPowerOff(std::function<void(const QString &answer)> answer) override
    {
        ++questions;
        pending.append(std::move(answer));
    }
    void powerOff() override { ++powerOffs; }

    // Answers the oldest question still open.
    void answer(const QString &text)
    {
        if (!pending.isEmpty())
            pending.takeFirst()(text);
    }

    int questions = 0;
    int powerOffs = 0;
    QList<std::function<void(const QString &)>> pending;
};

} // namespace kaede::test
