#include "DemoHttpServer.h"
#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>

DemoHttpServer::DemoHttpServer(Responder responder, QObject* parent)
    : QObject(parent), m_responder(std::move(responder))
{
    connect(&m_server, &QTcpServer::newConnection, this, &DemoHttpServer::accept);
}

bool DemoHttpServer::listen(quint16 port)
{
    return m_server.listen(QHostAddress::LocalHost, port);
}

// Each connection's clock: a child of its socket, so it goes with it.
static QTimer* clock(QTcpSocket* socket)
{
    return socket->findChild<QTimer*>(QStringLiteral("zukClock"), Qt::FindDirectChildrenOnly);
}

void DemoHttpServer::accept()
{
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        // Every open connection holds its buffers until it closes, so their number is capped.
        // A full house of clients that never finish their requests must not keep everyone else
        // out: the one that has waited longest for its request gives up its place. Connections
        // being answered keep theirs, and with all of them being answered a new one is closed
        // before anything is read from it.
        if (m_openConnections >= m_maxConnections) {
            if (m_waiting.isEmpty()) {
                socket->abort();
                socket->deleteLater();
                continue;
            }
            m_waiting.takeFirst()->abort();
        }
        ++m_openConnections;
        m_waiting.append(socket);
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            --m_openConnections;
            m_waiting.removeOne(socket);
        });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);

        // The request has the time limit from now, not from its last byte: a client that sends
        // a byte now and then cannot hold its place for longer.
        auto* limit = new QTimer(socket);
        limit->setObjectName(QStringLiteral("zukClock"));
        limit->setSingleShot(true);
        limit->setInterval(m_timeLimitMs);
        connect(limit, &QTimer::timeout, socket, &QTcpSocket::abort);
        limit->start();

        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readFrom(socket); });
    }
}

static QByteArray reason(int status)
{
    switch (status) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 411: return "Length Required";
    case 413: return "Payload Too Large";
    case 431: return "Request Header Fields Too Large";
    default: return "Error";
    }
}

static DemoHttpServer::Response failure(int status)
{
    DemoHttpServer::Response r;
    r.status = status;
    return r;
}

void DemoHttpServer::readFrom(QTcpSocket* socket)
{
    // The request so far lives on the socket until it is complete.
    QByteArray buffer = socket->property("zukBuffer").toByteArray() + socket->readAll();
    if (socket->property("zukAnswered").toBool())
        return;

    // The head, through the blank line that ends it, is held to the limit however it comes: in
    // one read or a few bytes at a time.
    const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
    const qsizetype headLength = headerEnd < 0 ? buffer.size() : headerEnd + 4;
    if (headLength > MAX_HEADER_BYTES) {
        answer(socket, failure(431));
        return;
    }
    if (headerEnd < 0) {
        socket->setProperty("zukBuffer", buffer);
        return;
    }

    Request request;
    const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    if (requestLine.size() != 3 || !requestLine[2].startsWith("HTTP/1.")) {
        answer(socket, failure(400));
        return;
    }
    request.method = requestLine[0];
    const QByteArray target = requestLine[1];
    const qsizetype q = target.indexOf('?');
    request.path = q < 0 ? target : target.left(q);
    request.query = q < 0 ? QByteArray() : target.mid(q + 1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon > 0)
            request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
    }

    if (request.headers.contains("transfer-encoding")) {
        answer(socket, failure(411));
        return;
    }
    bool lengthOk = true;
    const qlonglong length = request.headers.value("content-length", "0").toLongLong(&lengthOk);
    if (!lengthOk || length < 0) {
        answer(socket, failure(400));
        return;
    }
    if (length > MAX_BODY_BYTES) {
        answer(socket, failure(413));
        return;
    }
    const qsizetype bodyStart = headerEnd + 4;
    if (buffer.size() - bodyStart < length) {
        socket->setProperty("zukBuffer", buffer);
        return;
    }
    request.body = buffer.mid(bodyStart, length);
    const Response response = m_responder(request);
    if (m_replyDelayMs == 0) {
        answer(socket, response);
        return;
    }
    // The answer goes out later unless the client has gone by then (the socket is the timer's
    // context). Meanwhile the client waits on the server, so no clock runs against it.
    requestIn(socket);
    QTimer::singleShot(m_replyDelayMs, Qt::PreciseTimer, socket, [this, socket, response] { answer(socket, response); });
}

void DemoHttpServer::requestIn(QTcpSocket* socket)
{
    socket->setProperty("zukAnswered", true);
    socket->setProperty("zukBuffer", QByteArray());
    m_waiting.removeOne(socket);
    clock(socket)->stop();
}

void DemoHttpServer::answer(QTcpSocket* socket, const Response& response)
{
    requestIn(socket);
    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reason(response.status) + "\r\n";
    head += "Content-Type: " + response.contentType + "\r\n";
    head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    head += "Cache-Control: no-store\r\n";
    head += "Connection: close\r\n\r\n";
    socket->write(head);
    socket->write(response.body);
    // The client has the time limit again to take its answer.
    clock(socket)->start();
    socket->disconnectFromHost();
}
