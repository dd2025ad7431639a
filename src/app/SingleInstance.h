#pragma once

#include <QHash>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QLocalServer;
class QLocalSocket;

namespace kaede {

namespace OpenRequest {
class Reader;
}

// One running Kaede per settings folder. The lock lives in the temporary folder, keyed on the
// settings folder's canonical path, so a second start can tell without touching the settings
// folder, and two names of one folder are one instance.
//
// The first instance also listens on a local socket of the same key (in the user's runtime folder,
// reachable by the user alone): a second start given files hands them over there and ends.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(const QString &settingsFolder, QObject *parent = nullptr);
    ~SingleInstance() override;

    bool isFirst() const { return m_first; }

    // The second start: hands the files (absolute paths) to the first instance; false when it
    // cannot be reached.
    bool sendFiles(const QStringList &paths) const;

    // The first instance: what to do with the files of each second start. Requests that arrive
    // before there is a handler wait for it, in order.
    void setFilesHandler(std::function<void(const QStringList &)> handler);

    // The socket's name for a settings folder.
    static QString serverName(const QString &settingsFolder);

private:
    void listen();
    void onNewConnection();
    void onReadyRead(QLocalSocket *socket);
    void deliver(const QStringList &paths);

    QString m_serverName;
    std::unique_ptr<QLockFile> m_lock;
    bool m_first = false;
    QLocalServer *m_server = nullptr;
    QHash<QLocalSocket *, std::shared_ptr<OpenRequest::Reader>> m_readers;
    std::function<void(const QStringList &)> m_handler;
    QList<QStringList> m_waiting;
};

} // namespace kaede
