// A real HTTP server on loopback that serves what the test gives it, well or badly.
#pragma once

#include <QMap>
#include <QTcpServer>

class QTcpSocket;

namespace support {

class DataServer {
public:
    enum class Delivery {
        Whole,
        CutShort, // hangs up half-way through the body
        Stalled,  // keeps the connection and says nothing
        Dropped   // hangs up without a word
    };

    DataServer();

    // Ends in "/".
    QString url() const;

    // Paths have no leading "/". One that was never given is answered with 404.
    void serve(const QString &path, const QByteArray &body, Delivery delivery = Delivery::Whole,
               int status = 200);
    void withdraw(const QString &path) { m_files.remove(path); }

    // The path and query of every request so far, in order.
    const QStringList &requests() const { return m_requests; }

    // Connections that neither side has closed yet.
    int openConnections() const;

private:
    struct File {
        QByteArray body = "Not found";
        Delivery delivery = Delivery::Whole;
        int status = 404;
    };

    void answer(QTcpSocket &socket);

    QTcpServer m_server;
    QMap<QString, File> m_files;
    QStringList m_requests;
};

} // namespace support
