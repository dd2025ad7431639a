#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QProcess>

namespace kaede::test {

// A session bus of the test's own (dbus-daemon), whatever the machine runs, with two connections:
// one for the program and one that calls it as the desktop would. The test and the program share
// one thread, so every call waits in an event loop where the program can answer.
class PrivateSessionBus {
public:
    ~PrivateSessionBus()
    {
        QDBusConnection::disconnectFromBus(QStringLiteral("kaede-test-client"));
        QDBusConnection::disconnectFromBus(QStringLiteral("kaede-test-service"));
        m_daemon.kill();
        m_daemon.waitForFinished();
    }

    // False without dbus-daemon.
    bool start()
    {
        m_daemon.start(QStringLiteral("dbus-daemon"),
                       {QStringLiteral("--session"), QStringLiteral("--nofork"),
                        QStringLiteral("--print-address=1")});
        if (!m_daemon.waitForStarted())
            return false;
        // The address is the daemon's first line.
        while (!m_daemon.canReadLine()) {
            if (!m_daemon.waitForReadyRead(20000))
                return false;
        }
        const QString address = QString::fromUtf8(m_daemon.readLine().trimmed());
        m_service = QDBusConnection::connectToBus(address, QStringLiteral("kaede-test-service"));
        m_client = QDBusConnection::connectToBus(address, QStringLiteral("kaede-test-client"));
        return m_service.isConnected() && m_client.isConnected();
    }

    QDBusConnection service() const { return m_service; }
    QDBusConnection client() const { return m_client; }

    QDBusMessage call(const QString &name, const QString &path, const QString &interface,
                      const QString &method, const QVariantList &arguments = {})
    {
        QDBusMessage message = QDBusMessage::createMethodCall(name, path, interface, method);
        message.setArguments(arguments);
        return m_client.call(message, QDBus::BlockWithGui);
    }
    // An invalid value when the property cannot be read.
    QVariant get(const QString &name, const QString &path, const QString &interface,
                 const QString &property)
    {
        const QDBusMessage reply =
            call(name, path, properties(), QStringLiteral("Get"), {interface, property});
        if (reply.type() != QDBusMessage::ReplyMessage)
            return {};
        return reply.arguments().value(0).value<QDBusVariant>().variant();
    }
    QDBusMessage set(const QString &name, const QString &path, const QString &interface,
                     const QString &property, const QVariant &value)
    {
        return call(name, path, properties(), QStringLiteral("Set"),
                    {interface, property, QVariant::fromValue(QDBusVariant(value))});
    }
    static QString properties() { return QStringLiteral("org.freedesktop.DBus.Properties"); }

private:
    QProcess m_daemon;
    QDBusConnection m_service{QString()};
    QDBusConnection m_client{QString()};
};

} // namespace kaede::test
