#pragma once

#include "player/MediaDevice.h"

#include <QSet>
#include <QString>

namespace kaede {

// Reads the command texts and keeps the set of open devices (songs); what each command does to the
// sound is the concrete device's. "open" of a missing or unreadable file fails; the other commands
// reach the device only for songs that are open, except "close", which is always answered.
class CommandMediaDevice : public MediaDevice {
public:
    QString send(const QString &command) final;

protected:
    bool isOpen(const QString &path) const { return m_open.contains(path); }

    // Called for open songs only.
    virtual QString play(const QString &path) = 0;
    virtual QString pause(const QString &path) = 0;
    virtual QString resume(const QString &path) = 0;
    virtual QString seek(const QString &path, const QString &suffix) = 0;
    virtual QString status(const QString &path, const QString &suffix) = 0;
    // The song is no longer open: release it if it is loaded.
    virtual void closed(const QString &path) = 0;

private:
    QString open(const QString &path);
    QString close(const QString &path);

    QSet<QString> m_open;
};

} // namespace kaede
