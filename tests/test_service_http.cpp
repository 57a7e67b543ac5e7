// The client over the real Qt transport, against a tiny HTTP server on this machine.
#include "net/service/DataReturnEvent.h"
#include "net/service/PhpData.h"
#include "platform/qt/QtHttpTransport.h"
#include "support/TestPlatform.h"
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimeZone>

namespace {

// Answers every request with one scripted response and keeps what arrived.
class TinyHttpServer : public QObject {
public:
    TinyHttpServer(int status, QByteArray body) : m_status(status), m_body(std::move(body))
    {
        // One newConnection signal can stand for several connections, so the queue is emptied in a
        // loop.
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readFrom(socket); });
        });
        // No port is given, so the system picks a free one and url() asks the server for it
        // afterwards.
        m_server.listen(QHostAddress::LocalHost);
    }

    QString url() const { return QStringLiteral("http://127.0.0.1:%1/service/index.php").arg(m_server.serverPort()); }

    QByteArray requestLine;
    QByteArray headers;
    QByteArray body;
    // Becomes true together with body, once the whole request is in; requestLine and headers may
    // be filled while it is still false.
    bool complete = false;

private:
    // Runs for each readyRead, because TCP may cut a request anywhere. The bytes gather in
    // m_received, and the method returns early until the blank line and then the announced number
    // of body bytes are there. The buffer is kept for the life of the object, so each exchange
    // gets its own server.
    void readFrom(QTcpSocket* socket)
    {
        m_received += socket->readAll();
        const qsizetype end = m_received.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        const QByteArray head = m_received.left(end);
        requestLine = head.left(head.indexOf("\r\n"));
        // The 2 steps over the line break behind the request line. Lower case makes header names
        // match however the client spells them.
        headers = head.mid(requestLine.size() + 2).toLower();
        // Stays 0 without a content-length header, and the request then counts as complete at the
        // blank line.
        qsizetype length = 0;
        for (const QByteArray& line : headers.split('\n'))
            if (line.startsWith("content-length:"))
                length = line.mid(15).trimmed().toLongLong();
        // The 4 is the length of the blank-line marker itself. With the 36-byte body that
        // exchange() sends and a head of 200 bytes, the request is complete at 240.
        if (m_received.size() < end + 4 + length)
            return;
        body = m_received.mid(end + 4, length);
        complete = true;
        socket->write("HTTP/1.1 " + QByteArray::number(m_status) + " X\r\nContent-Type: text/plain; charset=utf-8\r\n"
                      "Content-Length: " + QByteArray::number(m_body.size()) + "\r\nConnection: close\r\n\r\n" + m_body);
        // disconnectFromHost() writes out what is still buffered before it closes, so the reply is
        // not cut short.
        socket->disconnectFromHost();
    }

    QTcpServer m_server;
    int m_status;
    QByteArray m_body;
    QByteArray m_received;
};

} // namespace

class TestServiceHttp : public QObject {
    Q_OBJECT

private slots:
    // The real transport reports an HTTP error status as a failure, so the body of such an answer
    // never reaches the listeners as a reply. The status alone decides: the short text of the last
    // row would be delivered under 200.
    void exchange_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QStringList>("events");
        const QByteArray records("2~Ba\xC5\x9Fkan|3~\xC3\x96rg\xC3\xBCt|");
        QTest::newRow("reply") << 200 << records << QStringList{"loaded:" + QString::fromUtf8(records)};
        // An error page is no reply of the service: the screens meet it as an unreachable service.
        QTest::newRow("error page") << 503 << QByteArray("<html>Service Unavailable</html>") << QStringList{"error"};
        QTest::newRow("server error") << 500 << QByteArray("hata") << QStringList{"error"};
    }

    void exchange()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, reply);
        QFETCH(QStringList, events);
        TestPlatform p;
        QtHttpTransport transport;
        // Only the transport is exchanged; the clock stays the fake one, which keeps the stamp in
        // the request line predictable.
        Platform platform = Platform::current();
        platform.http = &transport;
        Platform::install(platform);
        p.clock.setLocalNow(QDateTime(QDate(2024, 12, 31), QTime(10, 30, 0, 5), QTimeZone::utc()));

        TinyHttpServer server(status, reply);
        PhpData data;
        // The name pass comes twice: its later value x y+z moves into the first place, so it
        // stands ahead of ad in the body.
        data.sendData(server.url(), {{"do", "chpwd"}, {"pass", "a+b&c=%"}, {"ad", "Şule"}, {"pass", "x y+z"}});
        QStringList seen;
        data.addEventListener(DataReturnEvent::DATA_LOADED,
                              [&](Event& e) { seen << "loaded:" + static_cast<DataReturnEvent&>(e).item; });
        data.addEventListener(DataReturnEvent::DATA_ERROR, [&](Event&) { seen << "error"; });
        // Real sockets need a running event loop. The macro turns it until something was seen and
        // gives up after ten seconds.
        QTRY_VERIFY_WITH_TIMEOUT(!seen.isEmpty(), 10000);

        QVERIFY(server.complete);
        QCOMPARE(server.requestLine, QByteArray("POST /service/index.php?v=2024113110305 HTTP/1.1"));
        // The closing \r pins the end of the value, so an added charset would fail here.
        QVERIFY(server.headers.contains("content-type: application/x-www-form-urlencoded\r"));
        QCOMPARE(server.body, QByteArray("do=chpwd&pass=x%20y%2Bz&ad=%C5%9Eule"));
        QCOMPARE(seen, events);
    }

    void unreachableService()
    {
        TestPlatform p;
        QtHttpTransport transport;
        Platform platform = Platform::current();
        platform.http = &transport;
        Platform::install(platform);
        // Listens once to obtain a free port and closes again, so the request goes to a port where
        // nothing accepts it.
        QTcpServer closed;
        closed.listen(QHostAddress::LocalHost);
        const quint16 port = closed.serverPort();
        closed.close();

        PhpData data;
        data.sendData(QStringLiteral("http://127.0.0.1:%1/service/index.php").arg(port), {{"do", "profile"}});
        QStringList events;
        data.addEventListener(DataReturnEvent::DATA_LOADED, [&](Event&) { events << "loaded"; });
        data.addEventListener(DataReturnEvent::DATA_ERROR, [&](Event&) { events << "error"; });
        QTRY_VERIFY_WITH_TIMEOUT(!events.isEmpty(), 10000);
        QCOMPARE(events, QStringList{"error"});
    }
};

QTEST_MAIN(TestServiceHttp)
#include "test_service_http.moc"
