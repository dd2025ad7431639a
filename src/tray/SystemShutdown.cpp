/*
 * Asks the manager whether power-off is allowed, then powers off on "yes" or emits refused
 * otherwise. A shared flag keeps late callbacks away from a destroyed object.
 */
#include "tray/SystemShutdown.h"

#include "tray/PowerManager.h"

namespace kaede {

SystemShutdown::SystemShutdown(PowerManager &manager, QObject *parent)
    : QObject(parent), m_manager(manager), m_alive(std::make_shared<bool>(true))
{
}

SystemShutdown::~SystemShutdown()
{
    *m_alive = false;
}

void SystemShutdown::request()
{
    std::weak_ptr<bool> alive = m_alive;
    m_manager.canPowerOff([this, alive](const QString &answer) {
        const auto lock = alive.lock();
        // The lock is empty or false once the destructor has run.
        if (!lock || !*lock)
            return;
        if (answer == PowerManager::yes())
            m_manager.powerOff();
        else
            Q_EMIT refused(answer);
    });
}

} // namespace kaede
