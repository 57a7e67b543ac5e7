#include "platform/qt/QtHttpTransport.h"
#include <QProcess>
#include <QSslKey>
#include <QSslSocket>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

// The Qt transport against a real server on this machine: what leaves the app byte for byte,
// what comes back, and which outcomes are failures rather than replies.
namespace {
class TinyHttpServer : public QTcpServer {
public:
    enum class Behaviour { Answer, AnswerAtOnce, CloseWithoutAnswer, CutOffBody };

    Behaviour behaviour = Behaviour::Answer;
    QByteArray statusLine = "HTTP/1.1 200 OK";
    QByteArray replyBody;
    QByteArray received;   // the raw request
    QString tlsCertificate, tlsKey;   // set: speak TLS with this certificate

protected:
    void incomingConnection(qintptr descriptor) override
    {
        QTcpSocket* socket = nullptr;
        if (tlsCertificate.isEmpty()) {
            socket = new QTcpSocket(this);
            socket->setSocketDescriptor(descriptor);
        } else {
            auto* tls = new QSslSocket(this);
            tls->setSocketDescriptor(descriptor);
            tls->setLocalCertificate(tlsCertificate);
            tls->setPrivateKey(tlsKey);
            QObject::connect(tls, &QSslSocket::sslErrors, tls, [] {});
            tls->startServerEncryption();
            socket = tls;
        }
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { onRead(socket); });
    }

private:
    void onRead(QTcpSocket* socket)
    {
        received += socket->readAll();
        const qsizetype headerEnd = received.indexOf("\r\n\r\n");
        if (headerEnd < 0 && behaviour != Behaviour::AnswerAtOnce)
            return;
        qsizetype length = 0;
        for (const QByteArray& line : received.left(headerEnd).split('\n'))
            if (line.toLower().startsWith("content-length:"))
                length = line.mid(15).trimmed().toLongLong();
        if (behaviour != Behaviour::AnswerAtOnce && received.size() < headerEnd + 4 + length)
            return;
        if (behaviour == Behaviour::CloseWithoutAnswer) {
            socket->close();
            return;
        }
        const qsizetype announced = behaviour == Behaviour::CutOffBody ? replyBody.size() + 100 : replyBody.size();
        socket->write(statusLine + "\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: "
                      + QByteArray::number(announced) + "\r\nConnection: close\r\n\r\n" + replyBody);
        socket->flush();
        socket->disconnectFromHost();
    }
};

struct Outcome {
    bool arrived = false;
    HttpTransport::Result result;
};

bool waitFor(const Outcome& outcome) { return QTest::qWaitFor([&] { return outcome.arrived; }, 10000); }

QByteArray body(const QByteArray& request) { return request.mid(request.indexOf("\r\n\r\n") + 4); }

QByteArray header(const QByteArray& request, const QByteArray& name)
{
    for (const QByteArray& line : request.left(request.indexOf("\r\n\r\n")).split('\n'))
        if (line.toLower().startsWith(name.toLower() + ":"))
            return line.mid(name.size() + 1).trimmed();
    return {};
}
}  // namespace

class TestPlatformHttp : public QObject {
    Q_OBJECT
private slots:
    void postArrivesByteForByte_data();
    void postArrivesByteForByte();
    void everyResponseIsAReply_data();
    void everyResponseIsAReply();
    void transportFailures_data();
    void transportFailures();
    void untrustedCertificateFails();
    void getFetchesBinaryBody();
};

void TestPlatformHttp::postArrivesByteForByte_data()
{
    QTest::addColumn<QByteArray>("sent");
    QTest::newRow("fields") << QByteArray("do=login&identid=12345678901&pass=s%C4%B1r%26%3D+1");
    QTest::newRow("empty body") << QByteArray();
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
    QVERIFY2(!outcome.arrived, "the answer must come on a later turn, never inside the call");
    QVERIFY(waitFor(outcome));

    const QByteArray request = server.received;
    QVERIFY2(request.startsWith("POST /service/index.php?v=2024115930042 HTTP/1.1\r\n"), request.left(80).constData());
    QCOMPARE(header(request, "Content-Type"), QByteArray("application/x-www-form-urlencoded"));
    QCOMPARE(header(request, "Content-Length"), QByteArray::number(sent.size()));
    QCOMPARE(body(request), sent);
    QVERIFY(outcome.result.ok);
    QCOMPARE(outcome.result.status, 200);
    QCOMPARE(outcome.result.body, QByteArray("r=2"));
}

void TestPlatformHttp::everyResponseIsAReply_data()
{
    QTest::addColumn<QByteArray>("statusLine");
    QTest::addColumn<QByteArray>("replyBody");
    QTest::addColumn<int>("status");
    QTest::newRow("ok, trailing line break kept") << QByteArray("HTTP/1.1 200 OK") << QByteArray("r=s\n") << 200;
    QTest::newRow("ok, empty") << QByteArray("HTTP/1.1 200 OK") << QByteArray() << 200;
    QTest::newRow("ok, Turkish text") << QByteArray("HTTP/1.1 200 OK") << QString("Ayşe~Çağrı|").toUtf8() << 200;
    QTest::newRow("server error with body") << QByteArray("HTTP/1.1 500 Internal Server Error") << QByteArray("hata")
                                            << 500;
    QTest::newRow("not found") << QByteArray("HTTP/1.1 404 Not Found") << QByteArray("yok") << 404;
    QTest::newRow("bad request") << QByteArray("HTTP/1.1 400 Bad Request") << QByteArray() << 400;
}

void TestPlatformHttp::everyResponseIsAReply()
{
    QFETCH(QByteArray, statusLine);
    QFETCH(QByteArray, replyBody);
    QFETCH(int, status);
    TinyHttpServer server;
    server.statusLine = statusLine;
    server.replyBody = replyBody;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    QtHttpTransport transport;
    Outcome outcome;
    transport.post(QUrl(QStringLiteral("http://127.0.0.1:%1/service/index.php").arg(server.serverPort())),
                   "application/x-www-form-urlencoded", "do=profile",
                   [&](const HttpTransport::Result& result) { outcome = {true, result}; });
    QVERIFY(waitFor(outcome));
    QVERIFY(outcome.result.ok);
    QCOMPARE(outcome.result.status, status);
    QCOMPARE(outcome.result.body, replyBody);
}

void TestPlatformHttp::transportFailures_data()
{
    QTest::addColumn<QString>("situation");
    QTest::newRow("nobody listens") << "refused";
    QTest::newRow("closed without an answer") << "closed";
    QTest::newRow("body cut off") << "cut";
    QTest::newRow("TLS spoken to a plain server") << "tls-to-plain";
}

void TestPlatformHttp::transportFailures()
{
    QFETCH(QString, situation);
    TinyHttpServer server;
    server.replyBody = "r=2";
    server.behaviour = situation == "closed" ? TinyHttpServer::Behaviour::CloseWithoutAnswer
                       : situation == "cut"  ? TinyHttpServer::Behaviour::CutOffBody
                                             : TinyHttpServer::Behaviour::AnswerAtOnce;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    const quint16 port = server.serverPort();
    if (situation == "refused")
        server.close();
    const QString scheme = situation == "tls-to-plain" ? "https" : "http";

    QtHttpTransport transport;
    Outcome outcome;
    transport.post(QUrl(QStringLiteral("%1://127.0.0.1:%2/service/index.php").arg(scheme).arg(port)),
                   "application/x-www-form-urlencoded", "do=login",
                   [&](const HttpTransport::Result& result) { outcome = {true, result}; });
    QVERIFY(!outcome.arrived);
    QVERIFY(waitFor(outcome));
    QVERIFY(!outcome.result.ok);
    QCOMPARE(outcome.result.body, QByteArray());
}

void TestPlatformHttp::untrustedCertificateFails()
{
    if (!QSslSocket::supportsSsl())
        QSKIP("no TLS backend");
    const QString openssl = QStandardPaths::findExecutable("openssl");
    if (openssl.isEmpty())
        QSKIP("no openssl to make a certificate");
    QTemporaryDir dir;
    QProcess make;
    make.start(openssl, {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj", "/CN=127.0.0.1",
                         "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", dir.filePath("key.pem"), "-out",
                         dir.filePath("cert.pem")});
    QVERIFY(make.waitForFinished(30000));
    QCOMPARE(make.exitCode(), 0);

    TinyHttpServer server;
    server.replyBody = "r=2";
    QFile certificate(dir.filePath("cert.pem")), key(dir.filePath("key.pem"));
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
    QVERIFY2(!server.received.contains("secret"), "nothing may be sent over an unverified connection");
}

void TestPlatformHttp::getFetchesBinaryBody()
{
    TinyHttpServer server;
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

QTEST_MAIN(TestPlatformHttp)
#include "test_platform_http.moc"
