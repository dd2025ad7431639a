/*
 * Asks logind on the system bus for a sleep lock and hands the answer to a callback. take sends
 * Inhibit with the four texts without waiting, and when the reply arrives the callback gets the
 * lock's descriptor, or an empty one if the call failed. With no connected system bus it returns
 * at once and the callback is never called.
 */
#include "desktop/LogindSleepLock.h"

#include "desktop/DesktopTexts.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace kaede {

LogindSleepLock::LogindSleepLock(QObject *parent) : QObject(parent) {}

void LogindSleepLock::take(std::function<void(QDBusUnixFileDescriptor lock)> answered)
{
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected())
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("Inhibit"));
    call << desktopTexts::sleepLockWhat() << desktopTexts::sleepLockWho()
         << desktopTexts::sleepLockWhy() << desktopTexts::sleepLockMode();
    // Parented to this object, so a watcher whose reply never comes goes with it; deleteLater
    // frees it once the reply is in.
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [answered](QDBusPendingCallWatcher *call) {
                call->deleteLater();
                const QDBusPendingReply<QDBusUnixFileDescriptor> reply = *call;
                // An error reply becomes a default descriptor, so the callback learns that no lock
                // is held.
                answered(reply.isError() ? QDBusUnixFileDescriptor() : reply.value());
            });
}

} // namespace kaede
