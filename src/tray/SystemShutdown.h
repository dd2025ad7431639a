#pragma once

#include <QObject>

#include <memory>

namespace kaede {

class PowerManager;

// Powers the machine off when the exit timer says so: first asks whether this user may, and asks
// for the power-off only on a plain yes. A refusal, an answer that needs a password, or no login
// manager at all leaves the machine running, without a word: the program keeps running too.
class SystemShutdown : public QObject {
    Q_OBJECT
public:
    explicit SystemShutdown(PowerManager &manager, QObject *parent = nullptr);
    ~SystemShutdown() override;

    void request();

Q_SIGNALS:
    // The answer came and the power-off was not asked for.
    void refused(const QString &answer);

private:
    PowerManager &m_manager;
    // Outlives this object in the callback, which then does nothing.
    std::shared_ptr<bool> m_alive;
};

} // namespace kaede
