/*
 * Runs the transport against a scripted TCP server on a free loopback port and feeds
 * HttpResponseReader by hand for its byte limits. In a transport case the server's fields are set
 * first, one request is sent, and the event loop then runs until the callback has filled an
 * Outcome. That outcome is compared with the row's expectation, and often also with the raw bytes
 * and counters the server kept. The server lives in the test's own thread, so it accepts, reads
 * and answers only while the event loop runs.
 */
#include "platform/qt/HttpResponseReader.h"
#include "platform/qt/QtHttpTransport.h"
#include "settings/GeneralSettings.h"
#include <QProcess>
#include <QSslKey>
#include <QSslSocket>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <chrono>
#include <memory>

// The Qt transport against a real server on this machine: what leaves the app byte for byte,
// what comes back, and which outcomes are failures rather than replies.
namespace {
// Takes over each incoming connection itself rather than queueing it for nextPendingConnection().
// Bytes go from onRead() through isWholeRequest() to the sender that `behaviour` selects. The
// handlers read the public fields when bytes arrive, so set them before the request is sent.
class TinyHttpServer : public QTcpServer {
public:
    enum class Behaviour {
        Answer,               // after the whole request: the reply, then close
        // The one mode that skips isWholeRequest(). A TLS greeting sent to a plain server has no
        // HTTP head, so the other modes would wait for its end for good.
        AnswerAtOnce,         // the reply on the first bytes, whatever they are
        CloseWithoutAnswer,   // after the whole request: close
        CutOffBody,           // after the whole request: a reply announcing more body than it sends
        NeverAnswer,          // after the whole request: silence, the connection left open
        Trickle,              // after the whole request: the head, then the body one byte at a time
        Endless,              // after the whole request: rawReply, then endlessPiece again and again
    };

    Behaviour behaviour = Behaviour::Answer;
    QByteArray statusLine = "HTTP/1.1 200 OK";
    QByteArray replyBody;
    // Read by answer() and endless(). trickle() ignores it and builds its reply from statusLine
    // and replyBody.
    QByteArray rawReply;   // set: sent as it is instead of a reply made of the status line and body
    bool closeAfterRawReply = true;
    // Its size also sets how much endless() queues: fewer than four pieces may be waiting when
    // another is written.
    QByteArray endlessPiece;
    // Collects over all connections, so a repeated request would be appended here. With TLS it
    // holds the decrypted bytes.
    QByteArray received;   // the raw requests
    // Counted on accept, before any byte is read, so a second attempt shows here even if it never
    // sends a request.
    int connections = 0;
    int requests = 0;      // requests received whole, head and body
    int ended = 0;         // connections ended, by either side
    // Paths of PEM files, not their contents. An empty tlsCertificate means plain TCP.
    QString tlsCertificate, tlsKey;   // set: speak TLS with this certificate

protected:
    // The descriptor belongs to nobody until a socket adopts it here. The sockets are children of
    // the server and are deleted with it at the latest.
    void incomingConnection(qintptr descriptor) override
    {
        ++connections;
        QTcpSocket* socket = nullptr;
        if (tlsCertificate.isEmpty()) {
            socket = new QTcpSocket(this);
            socket->setSocketDescriptor(descriptor);
        } else {
            auto* tls = new QSslSocket(this);
            tls->setSocketDescriptor(descriptor);
            // Certificate and key must be in place before startServerEncryption(), because the
            // handshake presents them.
            tls->setLocalCertificate(tlsCertificate);
            tls->setPrivateKey(tlsKey);
            QObject::connect(tls, &QSslSocket::sslErrors, tls, [] {});
            // From here on readyRead delivers decrypted bytes, so onRead() serves both kinds of
            // socket. If the client refuses the certificate, no request bytes reach onRead().
            tls->startServerEncryption();
            socket = tls;
        }
        QObject::connect(socket, &QTcpSocket::disconnected, this, [this] { ++ended; });
        // One buffer for each connection, so parts of requests on two connections cannot mix. The
        // lambda below shares ownership and keeps it alive as long as the signal connection.
        auto pending = std::make_shared<QByteArray>();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, pending] { onRead(socket, *pending); });
    }

private:
    // The body starts 4 bytes after headerEnd, past the blank line. With Content-Length: 3 the
    // request is whole at headerEnd + 7 bytes. Without that field, as in a GET, the length stays 0
    // and the request is whole at the blank line.
    static bool isWholeRequest(const QByteArray& request)
    {
        const qsizetype headerEnd = request.indexOf("\r\n\r\n");
        if (headerEnd < 0)
            return false;
        qsizetype length = 0;
        for (const QByteArray& line : request.left(headerEnd).split('\n'))
            if (line.toLower().startsWith("content-length:"))
                length = line.mid(15).trimmed().toLongLong();
        return request.size() >= headerEnd + 4 + length;
    }

    // TCP may deliver a request in any number of pieces, so this can run many times before the
    // request is whole. Until then it only collects.
    void onRead(QTcpSocket* socket, QByteArray& pending)
    {
        const QByteArray bytes = socket->readAll();
        received += bytes;
        pending += bytes;
        // Returns before the counter, so `requests` stays 0 in this mode.
        if (behaviour == Behaviour::AnswerAtOnce) {
            answer(socket, replyBody.size());
            return;
        }
        if (!isWholeRequest(pending))
            return;
        // Emptied so that another request on the same connection would be recognised and counted
        // by itself.
        pending.clear();
        ++requests;
        switch (behaviour) {
        case Behaviour::CloseWithoutAnswer:
            socket->close();
            return;
        case Behaviour::NeverAnswer:
            return;
        case Behaviour::CutOffBody:
            // For "r=2" this announces 103 bytes, sends 3 and closes, so the client sees the end
            // of the connection before the end of the body.
            answer(socket, replyBody.size() + 100);
            return;
        case Behaviour::Trickle:
            trickle(socket);
            return;
        case Behaviour::Endless:
            endless(socket);
            return;
        default:
            answer(socket, replyBody.size());
        }
    }

    // `announced` goes into the Content-Length field alone, so it can differ from what is sent. It
    // has no effect when rawReply is set.
    void answer(QTcpSocket* socket, qsizetype announced)
    {
        if (!rawReply.isEmpty()) {
            socket->write(rawReply);
            socket->flush();
            // Left open, the connection gives the client no end to rely on: it must find the end
            // of the reply from the framing or give up.
            if (closeAfterRawReply)
                socket->disconnectFromHost();
            return;
        }
        socket->write(head(announced) + replyBody);
        socket->flush();
        // disconnectFromHost() closes only after the queued bytes are written, so the reply is not
        // cut short here.
        socket->disconnectFromHost();
    }

    // Needs a replyBody of at least one byte: `sent` is already 1 when it is first compared with
    // the size.
    void trickle(QTcpSocket* socket)
    {
        socket->write(head(replyBody.size()));
        auto* timer = new QTimer(socket);
        // `sent` lives inside the lambda, hence mutable. The timer is a child of the socket, so it
        // cannot fire after the socket is gone.
        QObject::connect(timer, &QTimer::timeout, socket, [this, socket, timer, sent = qsizetype(0)]() mutable {
            socket->write(replyBody.mid(sent++, 1));
            // For a 10-byte body the tenth tick writes index 9, raises `sent` to 10, and ends both
            // the timer and the connection.
            if (sent == replyBody.size()) {
                timer->stop();
                socket->disconnectFromHost();
            }
        });
        timer->start(100);
    }

    // Sends as long as the client reads, never more than a few pieces ahead of it.
    void endless(QTcpSocket* socket)
    {
        socket->write(rawReply);
        auto* timer = new QTimer(socket);
        QObject::connect(timer, &QTimer::timeout, socket, [this, socket] {
            // bytesToWrite() grows when the client stops reading. With 4096-byte pieces a new one
            // is queued only while fewer than 16384 bytes wait, so memory stays bounded. The state
            // check stops the writing once the connection begins to end.
            if (socket->state() == QAbstractSocket::ConnectedState && socket->bytesToWrite() < 4 * endlessPiece.size())
                socket->write(endlessPiece);
        });
        timer->start(1);
    }

    // The content type is fixed, even for pictures. "Connection: close" agrees with the senders,
    // which end the connection after the body.
    QByteArray head(qsizetype announced) const
    {
        return statusLine + "\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: "
               + QByteArray::number(announced) + "\r\nConnection: close\r\n\r\n";
    }
};

// `arrived` tells a failed result from none at all, since `ok` is false in both. Callbacks write
// through a reference, so an Outcome must still exist when its answer comes.
struct Outcome {
    bool arrived = false;
    HttpTransport::Result result;
};

// Runs the event loop, which also drives the server, and returns as soon as the outcome is there.
// False after 10 seconds, far longer than the 500 ms silence limit some cases set.
bool waitFor(const Outcome& outcome) { return QTest::qWaitFor([&] { return outcome.arrived; }, 10000); }

// Expects a request with a complete head. The result runs to the end of the bytes, so they must
// hold one request only.
QByteArray body(const QByteArray& request) { return request.mid(request.indexOf("\r\n\r\n") + 4); }

// The name matches in any case, and the added colon keeps "Content" from matching "Content-Type".
// The first match wins. A missing field and an empty one both give an empty array.
QByteArray header(const QByteArray& request, const QByteArray& name)
{
    for (const QByteArray& line : request.left(request.indexOf("\r\n\r\n")).split('\n'))
        if (line.toLower().startsWith(name.toLower() + ":"))
            return line.mid(name.size() + 1).trimmed();
    return {};
}

// Call it after listen(): the system picks the port then.
QUrl serviceUrl(const QTcpServer& server)
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1/service/index.php").arg(server.serverPort()));
}

// The one request of a case: a POST of a small form to the service, or a GET of a picture.
void send(QtHttpTransport& transport, const QByteArray& method, const QTcpServer& server, Outcome& outcome)
{
    // Writes into the caller's Outcome by reference, so that object must outlive the request.
    const auto record = [&outcome](const HttpTransport::Result& result) { outcome = {true, result}; };
    if (method == "GET")
        transport.get(QUrl(QStringLiteral("http://127.0.0.1:%1/img/etkinlik/12.png").arg(server.serverPort())), record);
    else
        transport.post(serviceUrl(server), "application/x-www-form-urlencoded", "do=profile", record);
}

// A self-signed certificate and its key in `dir`, cert.pem and key.pem, issued for `subjectAltName`.
bool makeCertificate(const QString& openssl, const QTemporaryDir& dir, const QString& subjectAltName)
{
    QProcess make;
    // -nodes leaves the key unencrypted, so the server can load it without a passphrase. The host
    // is checked against subjectAltName, which is why the cases vary that and leave the subject
    // alone.
    make.start(openssl, {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj", "/CN=ZUK test",
                         "-addext", "subjectAltName=" + subjectAltName, "-keyout", dir.filePath("key.pem"), "-out",
                         dir.filePath("cert.pem")});
    // waitForFinished() is also false when the program could not start. The exit code means
    // something only after a normal exit, so that is checked first.
    return make.waitForFinished(30000) && make.exitStatus() == QProcess::NormalExit && make.exitCode() == 0;
}
}  // namespace

// Qt Test calls each test slot once for each row of the _data slot of the same name. Rows build
// their own server and transport. What they share is process-wide, the reply limit and the default
// TLS configuration, and the cases that change those put them back.
class TestPlatformHttp : public QObject {
    Q_OBJECT
private slots:
    void postArrivesByteForByte_data();
    void postArrivesByteForByte();
    void onlySuccessIsAReply_data();
    void onlySuccessIsAReply();
    void replyBodyFraming_data();
    void replyBodyFraming();
    void transportFailures_data();
    void transportFailures();
    void silentTransferGivesUp_data();
    void silentTransferGivesUp();
    void slowButSteadyReplyArrives();
    void readerSizeLimit_data();
    void readerSizeLimit();
    void replySizeLimit_data();
    void replySizeLimit();
    void requestIsNeverSentTwice_data();
    void requestIsNeverSentTwice();
    void untrustedCertificateFails();
    void trustedCertificate_data();
    void trustedCertificate();
    void getFetchesBinaryBody();
};

void TestPlatformHttp::postArrivesByteForByte_data()
{
    QTest::addColumn<QByteArray>("sent");
    // Holds percent escapes and a '+', which must pass through without being encoded or decoded
    // again.
    QTest::newRow("fields") << QByteArray("do=login&identid=12345678901&pass=s%C4%B1r%26%3D+1");
    // An empty body must still be announced, as "Content-Length: 0".
    QTest::newRow("empty body") << QByteArray();
    // 200015 bytes, enough to arrive in several reads on the server side.
    QTest::newRow("long body") << QByteArray("do=sendmsg&msg=") + QByteArray(200000, 'x');
}

void TestPlatformHttp::postArrivesByteForByte()
{
    QFETCH(QByteArray, sent);
    TinyHttpServer server;
    server.replyBody = "r=2";
    QVERIFY(server.listen(QHostAddress::LocalHost));
    QtHttpTransport transport;
    Outcome outcome;
    const QUrl url(QStringLiteral("http://127.0.0.1:%1/service/index.php?v=2024115930042").arg(server.serverPort()));
    transport.post(url, "application/x-www-form-urlencoded", sent, [&](const HttpTransport::Result& result) {
        outcome = {true, result};
    });
    // Has to stand before waitFor(), while the event loop has not yet been run by the test.
    QVERIFY2(!outcome.arrived, "the answer must come on a later turn, never inside the call");
    QVERIFY(waitFor(outcome));

    const QByteArray request = server.received;
    QVERIFY2(request.startsWith("POST /service/index.php?v=2024115930042 HTTP/1.1\r\n"), request.left(80).constData());
    // The port belongs in the field because it is not the default one for http.
    QCOMPARE(header(request, "Host"), "127.0.0.1:" + QByteArray::number(server.serverPort()));
    QCOMPARE(header(request, "Content-Type"), QByteArray("application/x-www-form-urlencoded"));
    QCOMPARE(header(request, "Content-Length"), QByteArray::number(sent.size()));
    QCOMPARE(body(request), sent);
    QVERIFY(outcome.result.ok);
    QCOMPARE(outcome.result.status, 200);
    QCOMPARE(outcome.result.body, QByteArray("r=2"));
}

void TestPlatformHttp::onlySuccessIsAReply_data()
{
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QByteArray>("statusLine");
    QTest::addColumn<QByteArray>("replyBody");
    QTest::addColumn<bool>("isReply");
    QTest::addColumn<int>("status");
    const QByteArray unavailablePage("<html><head><title>503 Service Unavailable</title></head>"
                                     "<body><h1>Service Unavailable</h1></body></html>");
    QTest::newRow("ok, trailing line break kept")
        << QByteArray("POST") << QByteArray("HTTP/1.1 200 OK") << QByteArray("r=s\n") << true << 200;
    QTest::newRow("ok, empty") << QByteArray("POST") << QByteArray("HTTP/1.1 200 OK") << QByteArray() << true << 200;
    QTest::newRow("ok, Turkish text") << QByteArray("POST") << QByteArray("HTTP/1.1 200 OK")
                                      << QString("Ayşe~Çağrı|").toUtf8() << true << 200;
    QTest::newRow("created") << QByteArray("POST") << QByteArray("HTTP/1.1 201 Created") << QByteArray("r=1") << true
                             << 201;
    QTest::newRow("error page of an overloaded server")
        << QByteArray("POST") << QByteArray("HTTP/1.1 503 Service Unavailable") << unavailablePage << false << 503;
    QTest::newRow("server error with body")
        << QByteArray("POST") << QByteArray("HTTP/1.1 500 Internal Server Error") << QByteArray("hata") << false << 500;
    QTest::newRow("not found") << QByteArray("POST") << QByteArray("HTTP/1.1 404 Not Found") << QByteArray("yok")
                               << false << 404;
    QTest::newRow("bad request") << QByteArray("POST") << QByteArray("HTTP/1.1 400 Bad Request") << QByteArray()
                                 << false << 400;
    // The server sends no Location field, so the row settles that a redirect status is itself a
    // failure, reported as 301.
    QTest::newRow("moved, not followed") << QByteArray("POST") << QByteArray("HTTP/1.1 301 Moved Permanently")
                                         << QByteArray() << false << 301;
    // 0x89 cannot begin a UTF-8 character, so the body survives only if it is handled as bytes,
    // never as text.
    QTest::newRow("picture") << QByteArray("GET") << QByteArray("HTTP/1.1 200 OK") << QByteArray("\x89PNG") << true
                             << 200;
    QTest::newRow("picture, not found") << QByteArray("GET") << QByteArray("HTTP/1.1 404 Not Found")
                                        << QByteArray("<html>yok</html>") << false << 404;
    QTest::newRow("picture, error page of an overloaded server")
        << QByteArray("GET") << QByteArray("HTTP/1.1 503 Service Unavailable") << unavailablePage << false << 503;
}

void TestPlatformHttp::onlySuccessIsAReply()
{
    QFETCH(QByteArray, method);
    QFETCH(QByteArray, statusLine);
    QFETCH(QByteArray, replyBody);
    QFETCH(bool, isReply);
    QFETCH(int, status);
    TinyHttpServer server;
    server.statusLine = statusLine;
    server.replyBody = replyBody;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    QtHttpTransport transport;
    Outcome outcome;
    send(transport, method, server, outcome);
    QVERIFY(waitFor(outcome));
    QCOMPARE(outcome.result.ok, isReply);
    QCOMPARE(outcome.result.status, status);
    // A failure hands over no body even though the server sent one: the 503 row gives ok false,
    // status 503 and an empty body. Callers can't mistake an error page for data.
    QCOMPARE(outcome.result.body, isReply ? replyBody : QByteArray());
}

// Where serverCloses is false, the end must come from the framing alone. A client that waited for
// the close could finish only by giving up, and the row would fail.
void TestPlatformHttp::replyBodyFraming_data()
{
    QTest::addColumn<QByteArray>("rawReply");
    QTest::addColumn<bool>("serverCloses");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("length, connection left open")
        << QByteArray("HTTP/1.1 200 OK\r\ncontent-length: 3\r\n\r\nr=2") << false << QByteArray("r=2");
    QTest::newRow("length, bytes past it ignored")
        << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\nr=2 and more") << true << QByteArray("r=2");
    // Chunk "4" carries "r=2&" and chunk "5" carries "msg=a", 9 bytes in all. The ";x=y" after the
    // size is a chunk extension and must not disturb the number. The "0" chunk ends the body.
    QTest::newRow("chunked, connection left open")
        << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n4\r\nr=2&\r\n5;x=y\r\nmsg=a\r\n0\r\n\r\n")
        << false << QByteArray("r=2&msg=a");
    // Sizes are hexadecimal: "A" is 10 bytes. The X-Note field after the last chunk must not end
    // up in the body.
    QTest::newRow("chunked, with trailer fields")
        << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nA\r\n0123456789\r\n0\r\nX-Note: a\r\n\r\n")
        << true << QByteArray("0123456789");
    // With neither a length nor chunks, everything up to the close is body, including the final
    // line break.
    QTest::newRow("until the server closes")
        << QByteArray("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\nr=2\r\n") << true << QByteArray("r=2\r\n");
    QTest::newRow("HTTP/1.0, until the server closes")
        << QByteArray("HTTP/1.0 200 OK\r\n\r\nr=2") << true << QByteArray("r=2");
    // A 204 has no body by definition, so it is complete at the blank line although no length is
    // given and the connection stays open.
    QTest::newRow("no content") << QByteArray("HTTP/1.1 204 No Content\r\n\r\n") << false << QByteArray();
    // The 100 head is not the answer. The reader has to drop it and start again with the head that
    // follows.
    QTest::newRow("after an interim response")
        << QByteArray("HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\nr=2") << true
        << QByteArray("r=2");
}

void TestPlatformHttp::replyBodyFraming()
{
    QFETCH(QByteArray, rawReply);
    QFETCH(bool, serverCloses);
    QFETCH(QByteArray, expected);
    TinyHttpServer server;
    server.rawReply = rawReply;
    server.closeAfterRawReply = serverCloses;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    QtHttpTransport transport;
    Outcome outcome;
    send(transport, "POST", server, outcome);
    QVERIFY(waitFor(outcome));
    QVERIFY(outcome.result.ok);
    QCOMPARE(outcome.result.body, expected);
}

void TestPlatformHttp::transportFailures_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<QByteArray>("rawReply");
    QTest::newRow("nobody listens") << "refused" << QByteArray();
    QTest::newRow("closed without an answer") << "closed" << QByteArray();
    QTest::newRow("body cut off") << "cut" << QByteArray();
    // The one chunk is whole but the closing "0" chunk is missing, so even these 4 good bytes must
    // not be delivered.
    QTest::newRow("chunked body cut off")
        << "raw" << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n4\r\nr=2&\r\n");
    QTest::newRow("head cut off") << "raw" << QByteArray("HTTP/1.1 200 OK\r\nContent-Len");
    // The blank line makes this look like a finished head, so it is the first line that has to be
    // rejected.
    QTest::newRow("not HTTP") << "raw" << QByteArray("SSH-2.0-OpenSSH_9.2\r\n\r\n");
    QTest::newRow("TLS spoken to a plain server") << "tls-to-plain" << QByteArray();
}

void TestPlatformHttp::transportFailures()
{
    QFETCH(QString, situation);
    QFETCH(QByteArray, rawReply);
    TinyHttpServer server;
    server.replyBody = "r=2";
    server.rawReply = rawReply;
    // "refused" and "tls-to-plain" both fall to the last branch. It matters only for the second,
    // since in the first the server is closed before the request.
    server.behaviour = situation == "closed" ? TinyHttpServer::Behaviour::CloseWithoutAnswer
                       : situation == "cut"  ? TinyHttpServer::Behaviour::CutOffBody
                       : situation == "raw"  ? TinyHttpServer::Behaviour::Answer
                                             : TinyHttpServer::Behaviour::AnswerAtOnce;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    // Read before close(), because serverPort() is 0 once the server no longer listens.
    const quint16 port = server.serverPort();
    if (situation == "refused")
        server.close();
    const QString scheme = situation == "tls-to-plain" ? "https" : "http";

    QtHttpTransport transport;
    Outcome outcome;
    transport.post(QUrl(QStringLiteral("%1://127.0.0.1:%2/service/index.php").arg(scheme).arg(port)),
                   "application/x-www-form-urlencoded", "do=login",
                   [&](const HttpTransport::Result& result) { outcome = {true, result}; });
    // Failures, too, must arrive on a later turn, even when the connection is refused.
    QVERIFY(!outcome.arrived);
    QVERIFY(waitFor(outcome));
    QVERIFY(!outcome.result.ok);
    QCOMPARE(outcome.result.body, QByteArray());
}

void TestPlatformHttp::silentTransferGivesUp_data()
{
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QByteArray>("rawReply");   // empty: nothing at all comes back
    QTest::newRow("nothing comes back") << QByteArray("POST") << QByteArray();
    QTest::newRow("picture, nothing comes back") << QByteArray("GET") << QByteArray();
    // Announces 10 bytes and sends 3, so the silence begins in the middle of the body.
    QTest::newRow("body stops halfway") << QByteArray("POST")
                                        << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nr=2");
}

void TestPlatformHttp::silentTransferGivesUp()
{
    QFETCH(QByteArray, method);
    QFETCH(QByteArray, rawReply);
    TinyHttpServer server;
    server.behaviour = rawReply.isEmpty() ? TinyHttpServer::Behaviour::NeverAnswer : TinyHttpServer::Behaviour::Answer;
    server.rawReply = rawReply;
    // With the connection kept open in both modes, the transport's own limit is all that can end
    // the request.
    server.closeAfterRawReply = false;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    QtHttpTransport transport(std::chrono::milliseconds(500));
    Outcome outcome;
    send(transport, method, server, outcome);
    QVERIFY2(waitFor(outcome), "a silent connection must not keep the request pending");
    QVERIFY(!outcome.result.ok);
    QCOMPARE(outcome.result.body, QByteArray());
    // The request reached the server whole, and giving up on the answer did not send it again.
    QCOMPARE(server.requests, 1);
}

void TestPlatformHttp::slowButSteadyReplyArrives()
{
    // Ten bytes a tenth of a second apart: the whole reply takes longer than the silence limit,
    // no pause in it does.
    TinyHttpServer server;
    server.behaviour = TinyHttpServer::Behaviour::Trickle;
    server.replyBody = "r=2&ok=yes";
    QVERIFY(server.listen(QHostAddress::LocalHost));
    // If the 500 ms ran from the start of the request, the transfer would be dropped about
    // halfway. The limit has to start anew whenever bytes arrive.
    QtHttpTransport transport(std::chrono::milliseconds(500));
    Outcome outcome;
    send(transport, "POST", server, outcome);
    QVERIFY(waitFor(outcome));
    QVERIFY(outcome.result.ok);
    QCOMPARE(outcome.result.body, QByteArray("r=2&ok=yes"));
}

void TestPlatformHttp::readerSizeLimit_data()
{
    // Read with a limit of 100 bytes: the body may have 100, and so may the heads and framing.
    QTest::addColumn<QByteArray>("response");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<int>("progress");
    QTest::addColumn<QByteArray>("body");
    const auto complete = int(HttpResponseReader::Progress::Complete);
    const auto tooLarge = int(HttpResponseReader::Progress::TooLarge);
    const QByteArray full(100, 'x');
    const QByteArray over(101, 'x');
    const QByteArray lengthHead = "HTTP/1.1 200 OK\r\nContent-Length: ";
    const QByteArray chunkedHead = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
    const QByteArray closeHead = "HTTP/1.1 200 OK\r\n\r\n";
    // Complete with `closed` false: the 100th byte finishes the body without the connection
    // ending.
    QTest::newRow("length at the limit") << lengthHead + "100\r\n\r\n" + full << false << complete << full;
    // No body byte is given, so the refusal rests on the announced length alone.
    QTest::newRow("length beyond it, known from the head")
        << lengthHead + "101\r\n\r\n" << false << tooLarge << QByteArray();
    QTest::newRow("length far beyond it") << lengthHead + "99999999999999\r\n\r\n" + full << false << tooLarge
                                          << QByteArray();
    // 3c is 60 and 28 is 40, exactly 100 body bytes. The head takes 47 bytes and the chunk framing
    // 17, which together stay below their own 100.
    QTest::newRow("chunks up to the limit") << chunkedHead + "3c\r\n" + full.left(60) + "\r\n28\r\n" + full.left(40)
                                                   + "\r\n0\r\n\r\n"
                                            << false << complete << full;
    // 29 is 41, so the two chunks add up to 101. Each is small enough alone; the sum has to be
    // checked.
    QTest::newRow("chunks beyond it") << chunkedHead + "3c\r\n" + full.left(60) + "\r\n29\r\n" + over.left(41)
                                             + "\r\n0\r\n\r\n"
                                      << false << tooLarge << QByteArray();
    // Each body byte comes with 5 bytes of framing, so the framing limit is reached long before
    // the body limit.
    QTest::newRow("chunks without an end") << chunkedHead + QByteArray("1\r\nx\r\n").repeated(101) << false << tooLarge
                                           << QByteArray();
    // Only the close can complete this one, hence `closed` is true here. The row below fails at
    // its 101st byte without waiting for a close.
    QTest::newRow("until the close, at the limit") << closeHead + full << true << complete << full;
    QTest::newRow("until the close, beyond it") << closeHead + over << false << tooLarge << QByteArray();
    QTest::newRow("head without an end") << "HTTP/1.1 200 OK\r\nX-Note: " + over << false << tooLarge << QByteArray();
    // The size line never gets its line break. The 47 bytes of head and 102 of this line pass the
    // limit although no chunk has begun.
    QTest::newRow("chunk size line without an end")
        << chunkedHead + "1;" + full << false << tooLarge << QByteArray();
    // One interim head is 25 bytes, so five make 125. Each fits alone, which means the count must
    // carry on from one head to the next.
    QTest::newRow("interim responses without an end")
        << QByteArray("HTTP/1.1 100 Continue\r\n\r\n").repeated(5) << false << tooLarge << QByteArray();
}

void TestPlatformHttp::readerSizeLimit()
{
    QFETCH(QByteArray, response);
    QFETCH(bool, closed);
    QFETCH(int, progress);
    QFETCH(QByteArray, body);
    // All at once and byte by byte: the limit shows at the same byte either way.
    for (const qsizetype piece : {response.size(), qsizetype(1)}) {
        HttpResponseReader reader(100);
        // In the first round `piece` is the whole response, giving a single take(). In the second
        // it is 1, giving one take() for each byte.
        for (qsizetype at = 0; at < response.size(); at += piece)
            reader.take(QByteArrayView(response).sliced(at, qMin(piece, response.size() - at)));
        if (closed)
            reader.close();
        QCOMPARE(int(reader.progress()), progress);
        QCOMPARE(reader.body(), body);
        // Once too large, the reader must have released what it held and must drop whatever
        // follows: 1000 more bytes still leave held() at 0.
        if (reader.progress() == HttpResponseReader::Progress::TooLarge) {
            QCOMPARE(reader.held(), 0);
            reader.take(QByteArray(1000, 'x'));
            QCOMPARE(reader.held(), 0);
        }
    }
}

void TestPlatformHttp::replySizeLimit_data()
{
    // Against a limit of 64 KiB; the endless replies go on for as long as the app reads them.
    QTest::addColumn<QByteArray>("rawReply");
    QTest::addColumn<QByteArray>("endlessPiece");
    QTest::addColumn<bool>("isReply");
    const qsizetype limit = 64 * 1024;
    const QByteArray full(limit, 'x');
    const QByteArray over(limit + 1, 'x');
    const QByteArray chunked = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
    // Writes the size in hexadecimal, as chunked framing requires: 60000 bytes become "ea60", a
    // line break, the data and another line break.
    const auto chunk = [](const QByteArray& data) {
        return QByteArray::number(data.size(), 16) + "\r\n" + data + "\r\n";
    };
    const QByteArray untilClose = "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n";
    QTest::newRow("length at the limit") << "HTTP/1.1 200 OK\r\nContent-Length: 65536\r\n\r\n" + full
                                         << QByteArray() << true;
    QTest::newRow("length beyond it") << "HTTP/1.1 200 OK\r\nContent-Length: 65537\r\n\r\n" + over << QByteArray()
                                      << false;
    // 314572800 is 300 * 1024 * 1024. The body follows in small pieces without end, so the
    // transport must stop at the limit instead of collecting what was announced.
    QTest::newRow("a 300 MB length") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 314572800\r\n\r\n")
                                     << QByteArray(4096, 'x') << false;
    // 60000 + 5536 = 65536, just allowed. The row below makes the second chunk 5537 and goes one
    // byte over.
    QTest::newRow("chunks at the limit") << chunked + chunk(full.left(60000)) + chunk(full.mid(60000)) + "0\r\n\r\n"
                                         << QByteArray() << true;
    QTest::newRow("chunks beyond it") << chunked + chunk(over.left(60000)) + chunk(over.mid(60000)) + "0\r\n\r\n"
                                      << QByteArray() << false;
    QTest::newRow("chunks without an end") << chunked << chunk(QByteArray(4096, 'x')) << false;
    QTest::newRow("until the close, at the limit") << untilClose + full << QByteArray() << true;
    QTest::newRow("until the close, beyond it") << untilClose + over << QByteArray() << false;
    QTest::newRow("until a close that never comes") << untilClose << QByteArray(4096, 'x') << false;
}

void TestPlatformHttp::replySizeLimit()
{
    QFETCH(QByteArray, rawReply);
    QFETCH(QByteArray, endlessPiece);
    QFETCH(bool, isReply);
    const qint64 before = GeneralSettings::REPLY_LIMIT;
    // REPLY_LIMIT is shared by the whole process. The guard puts it back even when a failed check
    // returns early, so later cases keep the normal limit.
    const auto restore = qScopeGuard([&] { GeneralSettings::REPLY_LIMIT = before; });
    // Changed before the transport is created, so the new limit holds whenever the transport reads
    // it.
    GeneralSettings::REPLY_LIMIT = 64 * 1024;

    TinyHttpServer server;
    server.rawReply = rawReply;
    server.endlessPiece = endlessPiece;
    server.behaviour = endlessPiece.isEmpty() ? TinyHttpServer::Behaviour::Answer : TinyHttpServer::Behaviour::Endless;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    QtHttpTransport transport;
    Outcome outcome;
    send(transport, "POST", server, outcome);
    QVERIFY2(waitFor(outcome), "a reply beyond the limit must end there");
    QCOMPARE(outcome.result.ok, isReply);
    // The accepted rows differ in framing only: each must give the same 65536 bytes.
    QCOMPARE(outcome.result.body, isReply ? QByteArray(64 * 1024, 'x') : QByteArray());
    if (!isReply) {
        // The head was good, so its status is still reported although the result is a failure.
        QCOMPARE(outcome.result.status, 200);
        // The app let go of the connection (the endless senders never close), so nothing more of
        // the reply comes or is kept.
        QTRY_COMPARE(server.ended, 1);
    }
}

void TestPlatformHttp::requestIsNeverSentTwice_data()
{
    QTest::addColumn<QByteArray>("method");
    QTest::newRow("form") << QByteArray("POST");
    QTest::newRow("picture") << QByteArray("GET");
}

void TestPlatformHttp::requestIsNeverSentTwice()
{
    // The service may have acted on a request whose connection closed before the answer: sending
    // it again could do the same thing twice.
    QFETCH(QByteArray, method);
    TinyHttpServer server;
    server.behaviour = TinyHttpServer::Behaviour::CloseWithoutAnswer;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    QtHttpTransport transport;
    Outcome outcome;
    send(transport, method, server, outcome);
    QVERIFY(waitFor(outcome));
    QVERIFY(!outcome.result.ok);
    QTest::qWait(100);   // room for a late second attempt to show
    // Both counters are needed: `connections` shows a second attempt that sent nothing, `requests`
    // a second request on the same connection.
    QCOMPARE(server.connections, 1);
    QCOMPARE(server.requests, 1);
}

void TestPlatformHttp::untrustedCertificateFails()
{
    if (!QSslSocket::supportsSsl())
        QSKIP("no TLS backend");
    const QString openssl = QStandardPaths::findExecutable("openssl");
    if (openssl.isEmpty())
        QSKIP("no openssl to make a certificate");
    QTemporaryDir dir;
    // The certificate names the right address, so the missing trust is the only reason left to
    // refuse it.
    QVERIFY(makeCertificate(openssl, dir, "IP:127.0.0.1"));

    TinyHttpServer server;
    server.replyBody = "r=2";
    QFile certificate(dir.filePath("cert.pem")), key(dir.filePath("key.pem"));
    // Only checks that both files exist and can be read. The server loads them itself from their
    // paths.
    QVERIFY(certificate.open(QIODevice::ReadOnly) && key.open(QIODevice::ReadOnly));
    server.tlsCertificate = dir.filePath("cert.pem");
    server.tlsKey = dir.filePath("key.pem");
    QVERIFY(server.listen(QHostAddress::LocalHost));

    QtHttpTransport transport;
    Outcome outcome;
    transport.post(QUrl(QStringLiteral("https://127.0.0.1:%1/service/index.php").arg(server.serverPort())),
                   "application/x-www-form-urlencoded", "do=login&pass=secret",
                   [&](const HttpTransport::Result& result) { outcome = {true, result}; });
    QVERIFY(waitFor(outcome));
    QVERIFY2(!outcome.result.ok, "a self-signed certificate must not be accepted");
    // `received` holds decrypted text, so the form would be readable here if it had been sent.
    QVERIFY2(!server.received.contains("secret"), "nothing may be sent over an unverified connection");
}

void TestPlatformHttp::trustedCertificate_data()
{
    QTest::addColumn<QString>("issuedFor");
    QTest::addColumn<bool>("accepted");
    // Both rows trust the certificate. They differ only in the name it was issued for, so the
    // second fails on the host check alone.
    QTest::newRow("this host") << "IP:127.0.0.1" << true;
    QTest::newRow("another host") << "DNS:uye.example.org" << false;
}

void TestPlatformHttp::trustedCertificate()
{
    QFETCH(QString, issuedFor);
    QFETCH(bool, accepted);
    if (!QSslSocket::supportsSsl())
        QSKIP("no TLS backend");
    const QString openssl = QStandardPaths::findExecutable("openssl");
    if (openssl.isEmpty())
        QSKIP("no openssl to make a certificate");
    QTemporaryDir dir;
    QVERIFY(makeCertificate(openssl, dir, issuedFor));

    // Trusted as a certificate from an authority the phone knows would be.
    const QSslConfiguration previous = QSslConfiguration::defaultConfiguration();
    // The default configuration applies to the whole process. Left changed, it would make later
    // cases trust this certificate.
    const auto restore = qScopeGuard([&] { QSslConfiguration::setDefaultConfiguration(previous); });
    QSslConfiguration trusting = previous;
    // A self-signed certificate is its own issuer, so adding it as an authority is enough. The
    // result is false if nothing could be loaded from the file.
    QVERIFY(trusting.addCaCertificates(dir.filePath("cert.pem")));
    // Must come before the request, since new TLS sockets start from the default configuration of
    // that moment.
    QSslConfiguration::setDefaultConfiguration(trusting);

    TinyHttpServer server;
    server.replyBody = "r=2";
    server.tlsCertificate = dir.filePath("cert.pem");
    server.tlsKey = dir.filePath("key.pem");
    QVERIFY(server.listen(QHostAddress::LocalHost));
    QtHttpTransport transport;
    Outcome outcome;
    transport.post(QUrl(QStringLiteral("https://127.0.0.1:%1/service/index.php").arg(server.serverPort())),
                   "application/x-www-form-urlencoded", "do=login&pass=secret",
                   [&](const HttpTransport::Result& result) { outcome = {true, result}; });
    QVERIFY(waitFor(outcome));
    QCOMPARE(outcome.result.ok, accepted);
    if (accepted) {
        QCOMPARE(body(server.received), QByteArray("do=login&pass=secret"));
        QCOMPARE(outcome.result.body, QByteArray("r=2"));
    } else {
        QVERIFY2(!server.received.contains("secret"), "nothing may be sent to a server of another name");
    }
}

void TestPlatformHttp::getFetchesBinaryBody()
{
    TinyHttpServer server;
    // The length is given because the data contains zero bytes: without it the array would end at
    // the first one. The line breaks inside must come back unchanged as well.
    QByteArray picture("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    server.replyBody = picture;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    QtHttpTransport transport;
    Outcome outcome;
    transport.get(QUrl(QStringLiteral("http://127.0.0.1:%1/img/etkinlik/12.png").arg(server.serverPort())),
                  [&](const HttpTransport::Result& result) { outcome = {true, result}; });
    QVERIFY(waitFor(outcome));
    QVERIFY(server.received.startsWith("GET /img/etkinlik/12.png HTTP/1.1\r\n"));
    QVERIFY(outcome.result.ok);
    QCOMPARE(outcome.result.body, picture);
}

// Supplies main() with the application object that the event loop needs. The .moc include below is
// required because a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(TestPlatformHttp)
#include "test_platform_http.moc"
