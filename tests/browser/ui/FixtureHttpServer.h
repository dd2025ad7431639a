#pragma once

// A small HTTP server on 127.0.0.1 for the browser tests: it serves the pages a test gives it,
// a plain page for any other path, never answers the paths a test makes hang, and records the
// request target of every request it receives, as the browser sent it.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>

namespace kaede::test {

class FixtureHttpServer {
public:
    FixtureHttpServer()
    {
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] { accept(); });
    }

    bool listen() { return m_server.listen(QHostAddress::LocalHost); }
    // "http://127.0.0.1:<port>/"
    QString root() const
    {
        return QStringLiteral("http://127.0.0.1:%1/").arg(m_server.serverPort());
    }

    void setPage(const QByteArray &path, const QByteArray &html) { m_pages.insert(path, html); }
    // Every file of the folder, each at "/<its name>".
    void serveFolder(const QString &folder)
    {
        for (const QFileInfo &file : QDir(folder).entryInfoList(QDir::Files)) {
            QFile page(file.filePath());
            if (page.open(QIODevice::ReadOnly))
                setPage('/' + file.fileName().toUtf8(), page.readAll());
        }
    }
    void hang(const QByteArray &path) { m_hanging.insert(path); }

    // Every request target ("/path?query") received, oldest first.
    QList<QByteArray> targets;

private:
    void accept()
    {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::readyRead, socket,
                             [this, socket] { read(socket); });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    }

    void read(QTcpSocket *socket)
    {
        QByteArray &buffer = m_buffers[socket];
        buffer += socket->readAll();
        const qsizetype end = buffer.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        const QList<QByteArray> requestLine = buffer.left(buffer.indexOf("\r\n")).split(' ');
        m_buffers.remove(socket);
        if (requestLine.size() < 2)
            return socket->disconnectFromHost();
        const QByteArray target = requestLine.at(1);
        targets.append(target);
        const QByteArray path =
            target.left(target.indexOf('?') < 0 ? target.size() : target.indexOf('?'));
        if (m_hanging.contains(path))
            return; // the connection stays open and silent
        const QByteArray body = m_pages.value(
            path, "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>Result</title>"
                  "</head><body>result</body></html>");
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\n"
                      "Cache-Control: no-store\r\nConnection: close\r\nContent-Length: " +
                      QByteArray::number(body.size()) + "\r\n\r\n" + body);
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    QHash<QByteArray, QByteArray> m_pages;
    QSet<QByteArray> m_hanging;
    QHash<QTcpSocket *, QByteArray> m_buffers;
};

} // namespace kaede::test
