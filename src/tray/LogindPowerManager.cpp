/*
 * Talks to systemd-logind over the system bus. CanPowerOff is sent asynchronously, and its text
 * reply is handed to the caller's callback. PowerOff is sent without waiting for its reply.
 */
#include "tray/LogindPowerManager.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace kaede {

namespace {

QDBusMessage loginManagerCall(const QString &method)
{
    return QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.login1"),
                                          QStringLiteral("/org/freedesktop/login1"),
                                          QStringLiteral("org.freedesktop.login1.Manager"), method);
}

} // namespace

LogindPowerManager::LogindPowerManager(QObject *parent) : QObject(parent) {}

void LogindPowerManager::canPowerOff(std::function<void(const QString &answer)> answer)
{
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected()) {
        // Still on the event loop, as an answer from the bus would come.
        QMetaObject::invokeMethod(
            this, [answer] { answer({}); }, Qt::QueuedConnection);
        return;
    }
    // The watcher is parented to this object and deletes itself after the reply.
    auto *watcher = new QDBusPendingCallWatcher(
        bus.asyncCall(loginManagerCall(QStringLiteral("CanPowerOff"))), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [answer](QDBusPendingCallWatcher *call) {
                call->deleteLater();
                const QDBusPendingReply<QString> reply = *call;
                // An error reply gives the same empty answer as a missing bus.
                answer(reply.isError() ? QString() : reply.value());
            });
}

void LogindPowerManager::powerOff()
{
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected())
        return;
    QDBusMessage call = loginManagerCall(QStringLiteral("PowerOff"));
    // Not interactive: nobody is awake to type a password.
    call << false;
    // The reply is not awaited.
    bus.asyncCall(call);
}

} // namespace kaede
