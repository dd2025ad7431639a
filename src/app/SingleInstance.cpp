#include "app/SingleInstance.h"

#include "platform/OpenRequest.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

namespace kaede {

namespace {

// Requests are a few kilobytes written at once; a connection that says nothing for this long is
// not a second start of ours.
constexpr int kConnectionTimeoutMs = 10000;
constexpr int kMaxConnections = 8;
// The second start gives the first this long to answer, the first moments of its start-up included.
constexpr int kConnectTimeoutMs = 5000;

// The folder need not exist yet (the first start creates it): its nearest existing ancestor is
// resolved and the rest appended, so "a/../設定" and a link to it give the same key.
QString canonicalFolder(const QString &folder)
{
    QString rest;
    QString existing = QDir::cleanPath(QDir(folder).absolutePath());
    while (!QFileInfo::exists(existing) && existing != QStringLiteral("/")) {
        const QFileInfo info(existing);
        rest = rest.isEmpty() ? info.fileName() : info.fileName() + u'/' + rest;
        existing = info.path();
    }
    const QString canonical = QFileInfo(existing).canonicalFilePath();
    const QString base = canonical.isEmpty() ? existing : canonical;
    return rest.isEmpty() ? base : QDir(base).filePath(rest);
}

QString keyOf(const QString &settingsFolder)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(canonicalFolder(settingsFolder).toUtf8(), QCryptographicHash::Sha1)
            .toHex()
            .left(16));
}

} // namespace

SingleInstance::SingleInstance(const QString &settingsFolder, QObject *parent)
    : QObject(parent), m_serverName(serverName(settingsFolder))
{
    const QString path =
        QDir(QDir::tempPath()).filePath(QStringLiteral("kaede-%1.lock").arg(keyOf(settingsFolder)));
    m_lock = std::make_unique<QLockFile>(path);
    // A lock left by a crashed instance is taken over (QLockFile checks the owner's process).
    m_lock->setStaleLockTime(0);
    m_first = m_lock->tryLock(0);
    if (m_first)
        listen();
}

SingleInstance::~SingleInstance()
{
    // Its sockets go while the table that tracks them is still there.
    delete m_server;
}

QString SingleInstance::serverName(const QString &settingsFolder)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return QDir(folder).filePath(QStringLiteral("kaede-%1.socket").arg(keyOf(settingsFolder)));
}

void SingleInstance::listen()
{
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    m_server->setMaxPendingConnections(kMaxConnections);
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::onNewConnection);
    // Holding the lock, any socket file of this name is left by an instance that was killed.
    QLocalServer::removeServer(m_serverName);
    if (!m_server->listen(m_serverName))
        qWarning("Files cannot be handed to this instance: %s",
                 qPrintable(m_server->errorString()));
}

void SingleInstance::onNewConnection()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QObject::destroyed, this, [this, socket] { m_readers.remove(socket); });
        if (m_readers.size() >= kMaxConnections) {
            socket->abort();
            continue;
        }
        m_readers.insert(socket, std::make_shared<OpenRequest::Reader>());
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        QTimer::singleShot(kConnectionTimeoutMs, socket, [socket] { socket->abort(); });
        if (socket->bytesAvailable() > 0)
            onReadyRead(socket);
    }
}

void SingleInstance::onReadyRead(QLocalSocket *socket)
{
    const std::shared_ptr<OpenRequest::Reader> reader = m_readers.value(socket);
    if (!reader)
        return;
    switch (reader->feed(socket->readAll())) {
    case OpenRequest::Reader::State::Reading:
        return;
    case OpenRequest::Reader::State::Refused:
        m_readers.remove(socket);
        socket->abort();
        return;
    case OpenRequest::Reader::State::Complete:
        m_readers.remove(socket);
        socket->disconnectFromServer();
        if (!reader->paths().isEmpty())
            deliver(reader->paths());
        return;
    }
}

void SingleInstance::deliver(const QStringList &paths)
{
    if (m_handler)
        m_handler(paths);
    else
        m_waiting.append(paths);
}

void SingleInstance::setFilesHandler(std::function<void(const QStringList &)> handler)
{
    m_handler = std::move(handler);
    const QList<QStringList> waiting = std::exchange(m_waiting, {});
    for (const QStringList &paths : waiting)
        deliver(paths);
}

bool SingleInstance::sendFiles(const QStringList &paths) const
{
    QLocalSocket socket;
    // The first instance listens moments after it took the lock; a start in those moments waits
    // for it. This is the second start, which shows no window: waiting blocks nobody.
    const QDeadlineTimer deadline(kConnectTimeoutMs);
    for (;;) {
        socket.connectToServer(m_serverName);
        if (socket.waitForConnected(int(deadline.remainingTime())))
            break;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(100);
    }
    socket.write(OpenRequest::encode(paths));
    if (!socket.waitForBytesWritten(kConnectTimeoutMs))
        return false;
    // The first instance closes the connection once it has read the whole request.
    if (socket.state() == QLocalSocket::ConnectedState)
        socket.waitForDisconnected(kConnectTimeoutMs);
    return true;
}

} // namespace kaede
