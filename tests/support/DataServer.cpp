/*
 * Listens on loopback and answers HTTP requests from a table of files that the test can change at
 * any time. A request is noted first and then looked up, and the Delivery of the file found
 * decides how much is sent before the hang-up. Everything runs from Qt's event loop, so a test
 * must let events run to get an answer.
 */
#include "support/DataServer.h"

#include "platform/Error.h"

#include <QTcpSocket>

namespace support {

DataServer::DataServer()
{
    if (!m_server.listen(QHostAddress::LocalHost))
        throw platform::Error(m_server.errorString());

    QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { answer(*socket); });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

int DataServer::openConnections() const
{
    // The server owns the sockets of its connections until they are closed and deleted.
    return int(std::ranges::count_if(m_server.findChildren<QTcpSocket *>(), [](const QTcpSocket *socket) {
        return socket->state() != QAbstractSocket::UnconnectedState;
    }));
}

QString DataServer::url() const
{
    return QString("http://127.0.0.1:%1/").arg(m_server.serverPort());
}

void DataServer::serve(const QString &path, const QByteArray &body, Delivery delivery, int status)
{
    m_files[path] = {body, delivery, status};
}

void DataServer::answer(QTcpSocket &socket)
{
    // Peeking leaves the bytes in place, so a request that arrives in pieces is read whole once
    // its blank line is there.
    if (!socket.peek(socket.bytesAvailable()).contains("\r\n\r\n"))
        return;
    // "GET /a.xml?x=1 HTTP/1.1" is noted as "a.xml?x=1" and looked up as "a.xml".
    const QByteArrayList request = socket.readAll().split(' ');
    m_requests += request.value(1).mid(1);

    const File file = m_files.value(m_requests.constLast().section('?', 0, 0));
    if (file.delivery == Delivery::Stalled)
        return;
    if (file.delivery != Delivery::Dropped) {
        // The length is that of the whole body even for CutShort: 9 bytes are announced and 4
        // sent.
        socket.write("HTTP/1.1 " + QByteArray::number(file.status) + " Answer\r\nConnection: close\r\n"
                     + "Content-Length: " + QByteArray::number(file.body.size()) + "\r\n\r\n");
        if (request.front() != "HEAD")
            socket.write(file.delivery == Delivery::Whole ? file.body : file.body.left(file.body.size() / 2));
    }
    socket.disconnectFromHost();
}

} // namespace support
