// The demo member service: its HTTP on the loopback interface (forms, pictures, paths outside the
// picture folder, wrong methods, oversized heads and bodies, silent connections, requests that
// trickle in past their time limit, the cap on open connections), the member operations with the
// device binding and their codes, the home page's operations from the demo data with the
// certificates' end dates of the day it runs, the operation registry, and a log that never holds
// a field value.
#include "DemoData.h"
#include "DemoService.h"
#include "support/DemoAsk.h"
#include <QHostAddress>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <memory>

namespace {
const QString MEMBER = QStringLiteral("10000000146");
const QString PASSWORD = QStringLiteral("demo1234");

// The demo service listening on a free loopback port.
std::unique_ptr<DemoService> startService()
{
    // Port 0 lets the system pick a free port, so runs side by side do not collide; a null result
    // means that listening failed.
    auto service = demoService();
    if (!service->listen(0))
        return nullptr;
    return service;
}

// Goes through ask() rather than HTTP. The token is empty and the platform fixed, so a test varies
// only the number, the password and the device.
QString login(DemoService& service, const QString& identId, const QString& password, const QString& device)
{
    return ask(service, {{"do", "login"}, {"deviceid", device}, {"token", ""}, {"platform", "iOS"},
                         {"identid", identId}, {"pwd", password}});
}

// One client connection, driven byte for byte so that paths and heads reach the server as
// written. The server runs on this thread: every wait runs the event loop, never blocks.
class Connection {
public:
    // Returns when connecting has succeeded, failed or run out of time; callers that depend on the
    // connection check isOpen(). The handler captures this and QTcpSocket cannot be copied or
    // moved, so lists of connections hold them by unique_ptr.
    explicit Connection(quint16 port)
    {
        QObject::connect(&m_socket, &QTcpSocket::readyRead, [this] { m_response += m_socket.readAll(); });
        m_socket.connectToHost(QHostAddress::LocalHost, port);
        waitFor([this] { return m_socket.state() != QAbstractSocket::ConnectingState &&
                                m_socket.state() != QAbstractSocket::HostLookupState; });
    }

    // Writes and waits until the bytes have left, so that each write reaches the server apart.
    void send(const QByteArray& bytes)
    {
        m_socket.write(bytes);
        // Zero bytes to write means the data has been handed to the system, not that the server
        // has read it; the short event loop run after it gives the server a turn to do so.
        waitFor([this] { return m_socket.bytesToWrite() == 0; });
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }

    // Whether the server closed the connection within the time (the bound keeps a test that fails
    // from hanging; nothing is timed).
    bool waitForClose(int ms = 5000)
    {
        // The unconnected state is also what a connection that never opened has, so a true result
        // proves a close by the server only after isOpen() was true.
        return waitFor([this] { return m_socket.state() == QAbstractSocket::UnconnectedState; }, ms);
    }

    bool isOpen() const { return m_socket.state() == QAbstractSocket::ConnectedState; }
    // Adds what is still unread in the socket to what the handler has gathered. readAll() empties
    // the socket, so calling this again repeats no bytes.
    QByteArray response() { return m_response += m_socket.readAll(); }

private:
    // Blocking socket calls such as waitForReadyRead would stall the server, which lives on the
    // same thread. The condition is asked once more after the loop, so one that comes true just at
    // the limit still counts.
    static bool waitFor(const std::function<bool()>& done, int ms = 5000)
    {
        QElapsedTimer timer;
        timer.start();
        while (!done() && timer.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return done();
    }

    QTcpSocket m_socket;
    QByteArray m_response;
};

// Sends one request on a fresh connection and relies on the server closing it after the answer. If
// it stays open, the wait ends after 5 seconds and what has arrived is returned; a connection
// closed unanswered gives an empty array.
QByteArray exchange(quint16 port, const QByteArray& request)
{
    Connection connection(port);
    connection.send(request);
    connection.waitForClose();
    return connection.response();
}

// The length is taken from the body given, so the request is complete as sent. Tests that need a
// wrong or missing length write the request out themselves.
QByteArray post(quint16 port, const QByteArray& target, const QByteArray& body)
{
    return exchange(port, "POST " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                          "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
                              QByteArray::number(body.size()) + "\r\n\r\n" + body);
}

// "HTTP/1.1 " is nine characters long, so the three from offset 9 are the code: "HTTP/1.1 200 OK"
// gives 200. An empty response gives 0, which no row expects.
int status(const QByteArray& response) { return response.mid(9, 3).toInt(); }
// Skips the four bytes of the blank line, so "...\r\n\r\nr=2" gives "r=2".
QByteArray body(const QByteArray& response) { return response.mid(response.indexOf("\r\n\r\n") + 4); }

const QByteArray PICTURE = "GET /img/demo.png HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
}  // namespace

// Tests of the transport start a service on its own port and talk to it through exchange(), post()
// or a Connection; tests of the operations mostly use ask() and look into service->data() for what
// a request has changed. Each test has a fresh service and so fresh data, but the operation
// registry is static and shared by all of them.
class TestDemoService : public QObject {
    Q_OBJECT
private slots:
    void listensOnLoopbackOnly();
    void http_data();
    void http();
    void headerLimit_data();
    void headerLimit();
    void silentConnectionIsClosed_data();
    void silentConnectionIsClosed();
    void tricklingRequestIsCutAtItsDeadline_data();
    void tricklingRequestIsCutAtItsDeadline();
    void delayedAnswerOutlastsTheTimeLimit();
    void fullHouse_data();
    void fullHouse();
    void formBodyIsDecoded();
    void loginCodes_data();
    void loginCodes();
    void firstLoginBindsTheDevice();
    void deviceChangeIsGranted();
    void maintenance();
    void profile();
    void homeOperations();
    void certificateDatesAgreeWithDaysLeft_data();
    void certificateDatesAgreeWithDaysLeft();
    void registryTakesNewOperationsWithSharedData();
    void logHoldsNoFieldValue();
};

void TestDemoService::listensOnLoopbackOnly()
{
    auto service = startService();
    QVERIFY(service);
    // Port 0 was asked for, so this checks that port() tells the port really bound; the addresses
    // below are built from it.
    QVERIFY(service->port() != 0);
    QCOMPARE(service->address(), QHostAddress(QHostAddress::LocalHost));
    QCOMPARE(service->serviceUrl().host(), QStringLiteral("127.0.0.1"));
    QCOMPARE(service->serviceUrl().path(), QStringLiteral("/service/index.php"));
    QCOMPARE(service->imageUrl().toString(), QStringLiteral("http://127.0.0.1:%1/img/").arg(service->port()));
    QVERIFY(service->port() != 0);
}

void TestDemoService::http_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("contentType");
    // Ends the request line and adds a host and the blank line, so a row only has to give the
    // method and the path.
    const QByteArray head = " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    QTest::newRow("picture") << "GET /img/demo.png" + head << 200 << QByteArray("image/png");
    QTest::newRow("missing picture") << "GET /img/none.png" + head << 404 << QByteArray();
    QTest::newRow("dot-dot out of the folder") << "GET /img/../members.txt" + head << 404 << QByteArray();
    // %2e is an encoded dot. The row fails if the path is checked before it is decoded and then
    // opened in decoded form.
    QTest::newRow("encoded dot-dot") << "GET /img/%2e%2e/members.txt" + head << 404 << QByteArray();
    // After the "/img/" prefix the rest is "/etc/passwd", an absolute path, which must not replace
    // the picture folder when the two are joined.
    QTest::newRow("absolute path") << "GET /img//etc/passwd" + head << 404 << QByteArray();
    QTest::newRow("the folder itself") << "GET /img/" + head << 404 << QByteArray();
    // The path is known but the method is wrong, hence 405; the next row has an unknown path,
    // which gives 404 even for a POST.
    QTest::newRow("service by GET") << "GET /service/index.php" + head << 405 << QByteArray();
    QTest::newRow("other path") << QByteArray("POST /other.php HTTP/1.1\r\nContent-Length: 0\r\n\r\n") << 404 << QByteArray();
    QTest::newRow("garbage") << QByteArray("HELLO\r\n\r\n") << 400 << QByteArray();
    // Builds a body of exactly the given number of bytes. It is one long field name with no
    // operation in it, which the service still answers with 200, so only the size decides the
    // result.
    const auto form = [](qsizetype bytes) {
        return "POST /service/index.php HTTP/1.1\r\nContent-Length: " + QByteArray::number(bytes) + "\r\n\r\n"
            + QByteArray(bytes, 'a');
    };
    QTest::newRow("body at the limit") << form(DemoHttpServer::MAX_BODY_BYTES) << 200 << QByteArray();
    QTest::newRow("body one byte over") << form(DemoHttpServer::MAX_BODY_BYTES + 1) << 413 << QByteArray();
    // No body follows this head, so the 413 has to come from the declared length alone; a server
    // that waited for the bytes first would not answer here.
    QTest::newRow("body far too large")
        << QByteArray("POST /service/index.php HTTP/1.1\r\nContent-Length: 99999999\r\n\r\n") << 413 << QByteArray();
    // A chunked body announces no length in the head, and the service asks for one with 411
    // instead of reading the chunks.
    QTest::newRow("chunked") << QByteArray("POST /service/index.php HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n")
                             << 411 << QByteArray();
}

void TestDemoService::http()
{
    QFETCH(QByteArray, request);
    QFETCH(int, status);
    QFETCH(QByteArray, contentType);
    auto service = startService();
    QVERIFY(service);
    const QByteArray response = exchange(service->port(), request);
    // The fetched variable hides the helper of the same name, so the helper is called with its
    // scope written out.
    QCOMPARE(::status(response), status);
    if (!contentType.isEmpty()) {
        QVERIFY(response.contains("Content-Type: " + contentType));
        // A PNG file starts with the byte 0x89 and the letters PNG. The escape ends by itself
        // before the P, which is not a hex digit.
        QVERIFY(body(response).startsWith("\x89PNG"));
    }
}

// The limit counts the whole head with its closing blank line. Rows on both sides of it are sent
// in one write and in small ones, since the result must not depend on how the bytes are split over
// reads.
void TestDemoService::headerLimit_data()
{
    QTest::addColumn<int>("headBytes");   // through the blank line that ends the head
    QTest::addColumn<int>("piece");       // bytes per write; 0: the whole head in one write
    QTest::addColumn<int>("status");
    const int limit = int(DemoHttpServer::MAX_HEADER_BYTES);
    QTest::newRow("at the limit, one write") << limit << 0 << 200;
    QTest::newRow("at the limit, small writes") << limit << 512 << 200;
    QTest::newRow("one byte over, one write") << limit + 1 << 0 << 431;
    QTest::newRow("one byte over, small writes") << limit + 1 << 512 << 431;
    QTest::newRow("far over, one write") << 2 * limit << 0 << 431;
}

void TestDemoService::headerLimit()
{
    QFETCH(int, headBytes);
    QFETCH(int, piece);
    QFETCH(int, status);
    auto service = startService();
    QVERIFY(service);
    // A picture's GET, padded with one long header field to the size of the row.
    const QByteArray start = "GET /img/demo.png HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Pad: ";
    const QByteArray end = "\r\n\r\n";
    // The fixed parts take 52 and 4 bytes, so the padding is headBytes less 56; the check below
    // guards this sum, without which the one-byte rows would prove nothing.
    const QByteArray head = start + QByteArray(headBytes - start.size() - end.size(), 'a') + end;
    QCOMPARE(head.size(), headBytes);

    Connection connection(service->port());
    QVERIFY(connection.isOpen());
    if (piece == 0) {
        connection.send(head);
    } else {
        // mid() stops at the end of the array, so the last piece may be shorter than the others.
        for (qsizetype at = 0; at < head.size(); at += piece)
            connection.send(head.mid(at, piece));
    }
    QVERIFY(connection.waitForClose());
    QCOMPARE(::status(connection.response()), status);
}

// Each row stops at another stage of the request, as the time limit has to hold in all of them.
void TestDemoService::silentConnectionIsClosed_data()
{
    QTest::addColumn<QByteArray>("sent");
    QTest::newRow("nothing") << QByteArray();
    QTest::newRow("half a request line") << QByteArray("POST /service/ind");
    QTest::newRow("a head without its end") << QByteArray("POST /service/index.php HTTP/1.1\r\nContent-Len");
    // The head promises 20 bytes and only the 5 of "do=lo" come, so the server is left waiting for
    // the other 15.
    QTest::newRow("half a body") << QByteArray("POST /service/index.php HTTP/1.1\r\nContent-Length: 20\r\n\r\ndo=lo");
}

void TestDemoService::silentConnectionIsClosed()
{
    QFETCH(QByteArray, sent);
    auto service = startService();
    QVERIFY(service);
    // Set before the client connects, so that it already holds for this connection, and far below
    // the 5 seconds that waitForClose() allows.
    service->setTimeLimit(200);
    Connection silent(service->port());
    QVERIFY(silent.isOpen());
    if (!sent.isEmpty())
        silent.send(sent);
    QVERIFY(silent.waitForClose());
    // A request that never became complete gets no answer, not even an error status: the
    // connection is just closed.
    QCOMPARE(silent.response(), QByteArray());
    // The service goes on serving.
    QCOMPARE(status(exchange(service->port(), PICTURE)), 200);
}

// With a cap of 256, three slow clients leave room for others; with four clients and a cap of 4
// they hold every place. The limit has to work in both cases, and not only because a newcomer
// pushes a slow client out.
void TestDemoService::tricklingRequestIsCutAtItsDeadline_data()
{
    QTest::addColumn<QByteArray>("start");      // sent at once
    QTest::addColumn<QByteArray>("trickle");    // then a byte at a time, for far longer than the limit
    QTest::addColumn<int>("clients");           // trickling at the same time
    QTest::addColumn<int>("cap");               // open connections at most
    // One byte goes out per round and each round waits 20 ms, so the whole trickle would take at
    // least 20 seconds, far longer than the time limit.
    const QByteArray pad(1000, 'a');
    QTest::newRow("request line, places free") << QByteArray("GET /img/") << pad << 3 << 256;
    QTest::newRow("header field, places free") << QByteArray("GET /img/demo.png HTTP/1.1\r\nX-Pad: ") << pad << 3 << 256;
    QTest::newRow("header field, every place taken")
        << QByteArray("GET /img/demo.png HTTP/1.1\r\nX-Pad: ") << pad << 4 << 4;
    // 1004 is the 4 bytes of "msg=" plus the 1000 of the padding, so the body would be complete
    // only with the very last byte of the trickle.
    QTest::newRow("body, every place taken")
        << QByteArray("POST /service/index.php HTTP/1.1\r\nContent-Length: 1004\r\n\r\nmsg=") << pad << 4 << 4;
}

// However steadily a client sends, its request has the time limit from the connection's start;
// meanwhile, and whether or not the trickling clients hold every place, another client is served.
void TestDemoService::tricklingRequestIsCutAtItsDeadline()
{
    QFETCH(QByteArray, start);
    QFETCH(QByteArray, trickle);
    QFETCH(int, clients);
    QFETCH(int, cap);
    auto service = startService();
    QVERIFY(service);
    // Both settings come before the first client, so that they hold for all the connections below.
    service->setTimeLimit(1000);
    service->setMaxConnections(cap);
    std::vector<std::unique_ptr<Connection>> slow;
    for (int i = 0; i < clients; ++i) {
        slow.push_back(std::make_unique<Connection>(service->port()));
        QVERIFY(slow.back()->isOpen());
        slow.back()->send(start);
    }

    // With every place taken, this request has to push out one of the slow clients to be served.
    QCOMPARE(status(exchange(service->port(), PICTURE)), 200);
    // Asks for any and not for all, because in the rows with a full house the picture request
    // above has already cost one slow client its place.
    const auto anyOpen = [&slow] { return std::any_of(slow.begin(), slow.end(), [](const auto& c) { return c->isOpen(); }); };
    QVERIFY(anyOpen());

    // A byte for every open one in turn: none is ever silent, yet each is closed before its
    // trickle runs out, with nothing answered.
    qsizetype at = 0;
    // Ends as soon as all of them are closed. The position reached then tells the two outcomes
    // apart: below the trickle's size the server cut them, at its size they outlasted it.
    for (; at < trickle.size() && anyOpen(); ++at) {
        for (const auto& connection : slow) {
            // The clients need not be closed in the same round, so each is asked again before its
            // byte is sent.
            if (connection->isOpen())
                connection->send(trickle.mid(at, 1));
        }
        QTest::qWait(20);
    }
    QVERIFY2(at < trickle.size(), "a trickling request outlasted its time limit");
    for (const auto& connection : slow)
        QCOMPARE(connection->response(), QByteArray());

    // Their places are free again: as many clients as they held are served at once.
    std::vector<std::unique_ptr<Connection>> next;
    // All connect before any of them sends, so they hold their places at the same time; with a cap
    // of 4 and four clients this fails if a closed client still counts.
    for (int i = 0; i < clients; ++i)
        next.push_back(std::make_unique<Connection>(service->port()));
    for (const auto& connection : next)
        connection->send(PICTURE);
    for (const auto& connection : next) {
        QVERIFY(connection->waitForClose());
        QCOMPARE(status(connection->response()), 200);
    }
}

void TestDemoService::delayedAnswerOutlastsTheTimeLimit()
{
    // While the service holds an answer back the client is not the one keeping it waiting.
    auto service = startService();
    QVERIFY(service);
    // The delay is four times the limit, so a limit that went on running while the answer is held
    // back would close this connection before the reply.
    service->setTimeLimit(100);
    service->setReplyDelay(400);
    const QByteArray response = post(service->port(), "/service/index.php", "do=contactlist");
    QCOMPARE(status(response), 200);
    // The contact list starts with "2~", so a reply with this start is the real one and not just
    // an empty 200.
    QVERIFY(body(response).startsWith("2~"));
}

void TestDemoService::fullHouse_data()
{
    QTest::addColumn<bool>("requestsIn");   // the open connections have sent their requests, held back
    QTest::newRow("all waiting for their requests") << false;
    QTest::newRow("all being answered") << true;
}

// With every place taken, a new connection takes the place of the one that has waited longest
// for its request; connections whose requests are in keep theirs, and a new one is closed unread.
void TestDemoService::fullHouse()
{
    QFETCH(bool, requestsIn);
    constexpr int cap = 4;
    auto service = startService();
    QVERIFY(service);
    service->setMaxConnections(cap);
    // The delay keeps the answers back long enough for the extra client to arrive while all four
    // requests are in and unanswered.
    if (requestsIn)
        service->setReplyDelay(1000);
    // Filled in the order of connecting, so the front one is the one that has waited longest; the
    // checks below depend on this.
    std::vector<std::unique_ptr<Connection>> open;
    for (int i = 0; i < cap; ++i) {
        open.push_back(std::make_unique<Connection>(service->port()));
        QVERIFY(open.back()->isOpen());
        if (requestsIn)
            open.back()->send(PICTURE);
    }

    Connection extra(service->port());
    extra.send(PICTURE);
    QVERIFY(extra.waitForClose());
    if (requestsIn) {
        // The newcomer is closed without any answer, and the four that were there first still get
        // their pictures once the delay is over.
        QCOMPARE(extra.response(), QByteArray());
        for (const auto& connection : open) {
            QVERIFY(connection->waitForClose());
            QCOMPARE(status(connection->response()), 200);
        }
    } else {
        // None of the four had sent a request, so the newcomer takes the place of the front one,
        // which is closed without a byte.
        QCOMPARE(status(extra.response()), 200);
        QVERIFY(open.front()->waitForClose());
        QCOMPARE(open.front()->response(), QByteArray());
        // Starts at 1 because the front one is gone. Each of the others must still be open and
        // able to send its request now: one newcomer costs one place only.
        for (std::size_t i = 1; i < open.size(); ++i) {
            QVERIFY(open[i]->isOpen());
            open[i]->send(PICTURE);
            QVERIFY(open[i]->waitForClose());
            QCOMPARE(status(open[i]->response()), 200);
        }
    }
    // Once they are closed new ones are served again.
    service->setReplyDelay(0);
    // Six requests one after another, two more than the cap, so places that were not given back
    // would show.
    for (int i = 0; i < cap + 2; ++i)
        QCOMPARE(status(exchange(service->port(), PICTURE)), 200);
}

void TestDemoService::formBodyIsDecoded()
{
    auto service = startService();
    QVERIFY(service);
    // Fields split over several reads, the stamp in the query, "+" and %XX in the values.
    const QByteArray form = "do=login&deviceid=dev+1&token=&platform=iOS&identid=" + MEMBER.toUtf8() + "&pwd=demo%31234";
    const QByteArray response = post(service->port(), "/service/index.php?v=2025115930042", form);
    QCOMPARE(status(response), 200);
    // The password was sent as "demo%31234"; %31 is the digit 1, so "r=2" is only possible if the
    // value was decoded to "demo1234". The query after the path must not keep the service from
    // being found.
    QCOMPARE(body(response), QByteArray("r=2"));
    // The plus sign in "dev+1" stands for a space in a form body, and the decoded text is what
    // gets stored.
    QCOMPARE(service->data().member(MEMBER)->deviceId, QStringLiteral("dev 1"));
    // An operation the service does not know yet: an empty reply.
    QCOMPARE(body(post(service->port(), "/service/index.php", "do=courselist")), QByteArray());
    // A body without any field is no error either: status 200 is not at stake here, only that the
    // reply is empty.
    QCOMPARE(body(post(service->port(), "/service/index.php", "")), QByteArray());

    // Covers the parser's edge cases at once: a repeated field keeps its last value, a name
    // without "=" is still present, and a missing one gives an empty string. Field b decodes from
    // UTF-8 bytes and may contain '~' and '|', the separators of the replies.
    const DemoRequest last = DemoRequest::fromFormBody("a=1&a=2&b=%C3%A7+%7E%7C&c");
    QCOMPARE(last.value("a"), QStringLiteral("2"));
    QCOMPARE(last.value("b"), QStringLiteral("ç ~|"));
    QVERIFY(last.has("c"));
    QCOMPARE(last.value("missing"), QString());
}

// The rows also fix the order of the checks: a pending member with a wrong password gets "r=4" and
// not "r=1", so the password comes before the state. A number that has not signed up is answered
// like an unknown one.
void TestDemoService::loginCodes_data()
{
    QTest::addColumn<QString>("identId");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("reply");
    QTest::newRow("the demo member") << MEMBER << PASSWORD << "r=2";
    QTest::newRow("wrong password") << MEMBER << "demo12345" << "r=4";
    QTest::newRow("empty password") << MEMBER << "" << "r=4";
    QTest::newRow("unknown number") << "99999999999" << PASSWORD << "r=0";
    QTest::newRow("empty number") << "" << PASSWORD << "r=0";
    QTest::newRow("not signed up") << "20000000218" << "" << "r=0";
    QTest::newRow("activation pending") << "30000000390" << PASSWORD << "r=1";
    QTest::newRow("pending, wrong password") << "30000000390" << "x" << "r=4";
    // The password is right; "r=3" comes from the device, as this member is already bound to
    // another one than the "phone-1" the test sends.
    QTest::newRow("active on another phone") << "40000000462" << PASSWORD << "r=3";
}

void TestDemoService::loginCodes()
{
    QFETCH(QString, identId);
    QFETCH(QString, password);
    QFETCH(QString, reply);
    auto service = startService();
    QVERIFY(service);
    QCOMPARE(login(*service, identId, password, "phone-1"), reply);
}

void TestDemoService::firstLoginBindsTheDevice()
{
    auto service = startService();
    QVERIFY(service);
    QCOMPARE(login(*service, MEMBER, PASSWORD, "phone-1"), QStringLiteral("r=2"));
    // The same device again must stay welcome: the binding made by the first login is compared,
    // not merely found to exist.
    QCOMPARE(login(*service, MEMBER, PASSWORD, "phone-1"), QStringLiteral("r=2"));
    QCOMPARE(login(*service, MEMBER, PASSWORD, "phone-2"), QStringLiteral("r=3"));
    // The binding guards the profile too, with "r=b" as its own code for a wrong device.
    QCOMPARE(ask(*service, {{"do", "profile"}, {"identid", MEMBER}, {"deviceid", "phone-2"}}), QStringLiteral("r=b"));
    // A new run starts from the files again.
    auto fresh = startService();
    QCOMPARE(login(*fresh, MEMBER, PASSWORD, "phone-2"), QStringLiteral("r=2"));
}

void TestDemoService::deviceChangeIsGranted()
{
    auto service = startService();
    QVERIFY(service);
    QCOMPARE(ask(*service, {{"do", "chdevice"}, {"deviceid", "phone-9"}, {"identid", "40000000462"}}),
             QStringLiteral("r=s"));
    // In loginCodes this member gets "r=3" from an unbound device; after the change the new device
    // is accepted at once, with no further step.
    QCOMPARE(login(*service, "40000000462", PASSWORD, "phone-9"), QStringLiteral("r=2"));
    // An unknown number and a member whose activation is pending are both refused a change of
    // device.
    QCOMPARE(ask(*service, {{"do", "chdevice"}, {"deviceid", "x"}, {"identid", "99"}}), QStringLiteral("r=x"));
    QCOMPARE(ask(*service, {{"do", "chdevice"}, {"deviceid", "x"}, {"identid", "30000000390"}}), QStringLiteral("r=x"));
}

void TestDemoService::maintenance()
{
    auto service = startService();
    QVERIFY(service);
    // Set while the service is already running, so the setting has to be read at each request;
    // even a right login then gets "r=e".
    service->data().setSetting("maintenance", "1");
    QCOMPARE(login(*service, MEMBER, PASSWORD, "phone-1"), QStringLiteral("r=e"));
    QCOMPARE(ask(*service, {{"do", "profile"}, {"identid", MEMBER}, {"deviceid", "phone-1"}}), QStringLiteral("r=e"));
}

void TestDemoService::profile()
{
    auto service = startService();
    QVERIFY(service);
    // A number that is unknown and one that has not signed up give the same "r=x".
    QCOMPARE(ask(*service, {{"do", "profile"}, {"identid", "99"}, {"deviceid", "a"}}), QStringLiteral("r=x"));
    QCOMPARE(ask(*service, {{"do", "profile"}, {"identid", "20000000218"}, {"deviceid", "a"}}), QStringLiteral("r=x"));
    QCOMPARE(login(*service, MEMBER, PASSWORD, "phone-1"), QStringLiteral("r=2"));
    const QStringList f = ask(*service, {{"do", "profile"}, {"identid", MEMBER}, {"deviceid", "phone-1"}}).split('~');
    // QCOMPARE leaves the test when it fails, so the fixed indexes below, up to 17, are not
    // reached with a shorter reply.
    QCOMPARE(f.size(), 18);
    QCOMPARE(f[1], MEMBER);
    QCOMPARE(f[2], QStringLiteral("mehmet.yilmaz@example.org"));
    QCOMPARE(f[3], QStringLiteral("Mehmet Yılmaz"));
    QCOMPARE(f[9], QStringLiteral("Elektrik"));
    QCOMPARE(f[12], QStringLiteral("0"));
    QCOMPARE(f[16], QStringLiteral("Kurs,Etkinlik,Duyuru"));
    QCOMPARE(f[17], QStringLiteral("1"));
    // Looks for a whole field equal to the password, as contains() on a list compares complete
    // entries.
    QVERIFY(!f.contains(PASSWORD));
    QCOMPARE(ask(*service, {{"do", "updatetoken"}, {"identid", MEMBER}, {"token", "tok"}}), QStringLiteral("r=s"));
    QCOMPARE(service->data().member(MEMBER)->token, QStringLiteral("tok"));
}

void TestDemoService::homeOperations()
{
    auto service = startService();
    QVERIFY(service);
    const QString contacts = ask(*service, {{"do", "contactlist"}});
    QCOMPARE(contacts.split('|').size(), 6);
    QVERIFY(contacts.startsWith(QStringLiteral("2~Başkan|")));
    // Both cards end as many days after the day the service started as they have left.
    const QDate day = service->data().startDay();
    QVERIFY(day == QDate::currentDate() || day == QDate::currentDate().addDays(-1));   // run over midnight
    // The start day is used and not today's date, since the day may have changed since the service
    // started. Both dates go in through one arg() call, which leaves the other text alone.
    QCOMPARE(ask(*service, {{"do", "simitb"}, {"identid", MEMBER}}),
             QStringLiteral("1~%1~12~İTB-2024-0117~%2~45")
                 .arg(day.addDays(12).toString("dd.MM.yyyy"), day.addDays(45).toString("dd.MM.yyyy")));
    QCOMPARE(ask(*service, {{"do", "simitb"}, {"identid", "40000000462"}}), QStringLiteral("r=x"));
    QCOMPARE(ask(*service, {{"do", "surveylist"}, {"identid", MEMBER}}).split('|').size(), 4);
    QCOMPARE(ask(*service, {{"do", "checkinbox"}, {"identid", MEMBER}}), QStringLiteral("7~2|6~1"));
    // A member with nothing to report gets an empty reply here, while a member without
    // certificates gets "r=x" above.
    QCOMPARE(ask(*service, {{"do", "checkinbox"}, {"identid", "40000000462"}}), QString());
    QCOMPARE(ask(*service, {{"do", "checknotification"}, {"identid", MEMBER}, {"group", "Elektrik"}}),
             QStringLiteral("2"));
    // The group is left out and the number is unknown; the count is then 0 and not an error code.
    QCOMPARE(ask(*service, {{"do", "checknotification"}, {"identid", "99"}}), QStringLiteral("0"));
}

// A "*" stands for a date worked out from the start day plus the number of days in the field after
// it. From 20.12.2026, 12 days lead to 01.01.2027 and 45 to 03.02.2027; the number itself is sent
// on as written, so "07" keeps its zero.
void TestDemoService::certificateDatesAgreeWithDaysLeft_data()
{
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QString>("written");   // in members.txt
    QTest::addColumn<QString>("sent");
    const QDate december(2026, 12, 20);
    QTest::newRow("both cards, over the year's end")
        << december << "1~*~12~İTB-2024-0117~*~45" << "1~01.01.2027~12~İTB-2024-0117~03.02.2027~45";
    QTest::newRow("leap day") << QDate(2028, 2, 1) << "1~*~28~0~x~0" << "1~29.02.2028~28~0~x~0";
    QTest::newRow("no days left: today") << december << "1~*~0~0~x~0" << "1~20.12.2026~0~0~x~0";
    QTest::newRow("days with a leading zero") << december << "0~x~5~İTB-1~*~07" << "0~x~5~İTB-1~27.12.2026~07";
    // A written date is kept even when it disagrees with the days beside it: 31.12.2025 lies
    // before the start day, yet 12 days left are sent.
    QTest::newRow("a date written stays") << december << "1~31.12.2025~12~0~x~0" << "1~31.12.2025~12~0~x~0";
    // Without a usable number only the date becomes empty; its separator stays, so the fields
    // after it keep their positions.
    QTest::newRow("days not a number: no date") << december << "1~*~yok~0~x~0" << "1~~yok~0~x~0";
}

void TestDemoService::certificateDatesAgreeWithDaysLeft()
{
    QFETCH(QDate, day);
    QFETCH(QString, written);
    QFETCH(QString, sent);
    // Deletes the folder and its file when the row ends, also when a check fails midway.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile members(dir.filePath("members.txt"));
    QVERIFY(members.open(QIODevice::WriteOnly));
    members.write("identid: " + MEMBER.toUtf8() + "\nstate: active\ncertificates: " + written.toUtf8() + "\n");
    // Closing flushes what was written; load() opens the file on its own and could otherwise find
    // it empty or cut short.
    members.close();
    DemoData data;
    // The folder holds members.txt alone, so loading must succeed without the other data files.
    // The fixed day makes the rows independent of the date on which they run.
    QVERIFY(data.load(dir.path(), nullptr, day));
    QCOMPARE(data.startDay(), day);
    // The data is moved into the service and must not be used through the old variable afterwards.
    // The service never listens, which ask() does not need.
    DemoService service(std::move(data));
    service.setLogging(false);
    QCOMPARE(ask(service, {{"do", "simitb"}, {"identid", MEMBER}}), sent);
}

void TestDemoService::registryTakesNewOperationsWithSharedData()
{
    QVERIFY(DemoService::handles("login"));
    // Proves that the name is free before it is registered. The registry outlives this test, so a
    // name used here must not be expected to be unknown in a later one.
    QVERIFY(!DemoService::handles("testpassword"));
    // Registered before any service exists, yet served by the one started below, because the
    // registry belongs to the class and not to an object.
    DemoService::handle("testpassword", [](const DemoRequest& request, DemoData& data) {
        DemoMember* member = data.member(request.value("identid"));
        if (!member)
            return QStringLiteral("r=x");
        // The pointer leads into the service's own data, so the built-in login sees the new
        // password: the old one gets "r=4" afterwards and the new one "r=2".
        member->password = request.value("new");
        return QStringLiteral("r=s");
    });
    auto service = startService();
    QVERIFY(service);
    QCOMPARE(ask(*service, {{"do", "testpassword"}, {"identid", MEMBER}, {"new", "other99"}}), QStringLiteral("r=s"));
    QCOMPARE(login(*service, MEMBER, PASSWORD, "p"), QStringLiteral("r=4"));
    QCOMPARE(login(*service, MEMBER, "other99", "p"), QStringLiteral("r=2"));
    QCOMPARE(service->data().table("contacts").size(), 6);
    // A table name that does not exist gives an empty table rather than a failure.
    QVERIFY(service->data().table("no-such-table").isEmpty());
}

namespace {
// Kept at file level because Qt takes a plain function pointer as message handler, which cannot
// carry a captured list.
QStringList s_log;
void keepLog(QtMsgType, const QMessageLogContext&, const QString& message) { s_log << message; }
}  // namespace

void TestDemoService::logHoldsNoFieldValue()
{
    auto service = startService();
    QVERIFY(service);
    // Logging is turned on explicitly, as without lines in the log the checks below would have
    // nothing to look at.
    service->setLogging(true);
    s_log.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepLog);
    login(*service, MEMBER, PASSWORD, "phone-secret-id");
    ask(*service, {{"do", "profile"}, {"identid", MEMBER}, {"deviceid", "phone-secret-id"}});
    ask(*service, {{"do", "nosuchop"}, {"pwd", PASSWORD}});
    ask(*service, {{"do", "x' DROP"}, {"pwd", PASSWORD}});
    ask(*service, {{"do", "GET /activate"}});
    // The former handler comes back before the first check, so that a failing check neither leaves
    // keepLog installed nor adds lines of its own to the list.
    qInstallMessageHandler(previous);
    // Five requests, five lines: each is logged exactly once, which lets the checks below find a
    // request's line by its index.
    QCOMPARE(s_log.size(), 5);
    QVERIFY(s_log[0].contains("login") && s_log[0].contains("r=2"));
    QVERIFY(s_log[1].contains("profile") && s_log[1].contains("bytes"));
    for (const QString& line : std::as_const(s_log)) {
        // "Mehmet" was never sent by the client but is part of the profile reply, so the replies'
        // contents are covered as well as the requests'.
        for (const QString& sent : {PASSWORD, MEMBER, QStringLiteral("phone-secret-id"), QStringLiteral("Mehmet"),
                                    QStringLiteral("nosuchop"), QStringLiteral("DROP"), QStringLiteral("activate")})
            QVERIFY2(!line.contains(sent), qPrintable(line));
    }
    // An operation the service does not serve is told only as unknown: its name is the client's text.
    for (const QString& line : s_log.mid(2))
        QVERIFY2(line.contains("unknown operation"), qPrintable(line));
}

QTEST_MAIN(TestDemoService)
#include "test_demo_service.moc"
