#pragma once
#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QTcpServer>
#include <functional>

class QTcpSocket;

// A minimal HTTP/1.1 server on the loopback interface: it reads one request per connection
// (request line, headers, a body of Content-Length bytes), hands it to the responder and closes
// the connection after the answer. Enough for the app's POSTs and picture GETs, nothing more.
// What a client can hold is bounded: the head's and the body's size, how long a connection may
// take over its request and its answer, and how many connections are open at once.
class DemoHttpServer : public QObject {
    Q_OBJECT
public:
    struct Request {
        QByteArray method;
        QByteArray path;      // without the query
        QByteArray query;
        QHash<QByteArray, QByteArray> headers;   // names in lower case
        QByteArray body;
    };
    struct Response {
        int status = 200;
        QByteArray contentType = QByteArrayLiteral("text/plain; charset=utf-8");
        QByteArray body;
    };
    using Responder = std::function<Response(const Request&)>;

    static constexpr qsizetype MAX_HEADER_BYTES = 16 * 1024;
    // Many times the largest form the app posts (a message of 1000 letters, each escaped).
    static constexpr qsizetype MAX_BODY_BYTES = 64 * 1024;
    static constexpr int DEFAULT_TIME_LIMIT_MS = 5000;
    static constexpr int DEFAULT_MAX_CONNECTIONS = 256;

    explicit DemoHttpServer(Responder responder, QObject* parent = nullptr);

    // Listens on 127.0.0.1 only; port 0 takes a free one.
    bool listen(quint16 port);
    quint16 port() const { return m_server.serverPort(); }
    QHostAddress address() const { return m_server.serverAddress(); }
    QString errorString() const { return m_server.errorString(); }

    // Holds every answer back this long after its request has arrived, as a distant service
    // would; 0 (the default) answers at once. The wait does not block other connections.
    void setReplyDelay(int ms) { m_replyDelayMs = qMax(0, ms); }
    int replyDelay() const { return m_replyDelayMs; }

    // A connection has this long (ms) from the moment it is taken for its whole request to
    // arrive, however it comes (a few bytes at a time does not buy more), and as long again to
    // take its answer once written; past either it is closed. The time the service itself holds
    // an answer back is not counted. The default is a few seconds.
    void setTimeLimit(int ms) { m_timeLimitMs = qMax(1, ms); }
    int timeLimit() const { return m_timeLimitMs; }

    // At most this many connections are open at once. With every place taken, a new connection
    // takes the place of the one that has waited longest for its request; when every open one
    // has its request in, the new one is closed as it comes.
    void setMaxConnections(int count) { m_maxConnections = qMax(1, count); }
    int maxConnections() const { return m_maxConnections; }

private:
    void accept();
    void readFrom(QTcpSocket* socket);
    void answer(QTcpSocket* socket, const Response& response);
    // The connection's request is in: nothing more is read from it, its request clock stops and
    // it keeps its place.
    void requestIn(QTcpSocket* socket);

    Responder m_responder;
    int m_replyDelayMs = 0;
    int m_timeLimitMs = DEFAULT_TIME_LIMIT_MS;
    int m_maxConnections = DEFAULT_MAX_CONNECTIONS;
    int m_openConnections = 0;
    QList<QTcpSocket*> m_waiting;   // open connections whose request is not in yet, oldest first
    // Last, so that it goes first: its sockets, closed as it goes, still count themselves out.
    QTcpServer m_server;
};
