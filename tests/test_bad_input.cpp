// Replies beyond any size, through the real HTTP layer and the screens a member reads them on: a
// reply beyond the size limit and a body that never ends (chunked, or until the connection
// closes). Each row checks that the screen says what a member expects (the connection message:
// such a reply is no reply), that nothing of it reaches the holder, that the app let go of the
// transfer soon after the limit, and that the back key still closes the screen. (Words of a
// million letters, counts beyond any badge and thousands of pictures have their tables beside
// the label, the grid and the picture queue.)
#include "data/Bildirim_db.h"
#include "data/SSS_db.h"
#include "platform/qt/QtHttpTransport.h"
#include "settings/GeneralSettings.h"
#include "support/ScreenTest.h"
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

namespace {
constexpr qint64 LIMIT = 64 * 1024;   // the reply limit of these rows: well below their replies
const QString CONNECTION =
    QStringLiteral("Aktif bir internet bağlantısına sahip olduğunuzdan emin olunuz. Lütfen daha sonra tekrar deneyiniz.");

// How the service misbehaves.
enum class Reply { OverLimit, EndlessChunked, EndlessUntilClose };
}  // namespace
Q_DECLARE_METATYPE(Reply)

namespace {
// A service on loopback that answers every POST in one bad way; the socket goes with the server.
class BadService : public QObject {
public:
    explicit BadService(Reply reply) : m_reply(reply)
    {
        QVERIFY(m_server.listen(QHostAddress::LocalHost));
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(socket); });
        });
    }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1/service/index.php").arg(m_server.serverPort()); }
    int requests = 0;
    qint64 sent = 0;

private:
    void answer(QTcpSocket* socket)
    {
        // The whole request is small; it is answered once its head has come.
        if (!socket->readAll().contains("\r\n\r\n") || socket->property("answered").toBool())
            return;
        socket->setProperty("answered", true);
        ++requests;
        switch (m_reply) {
        case Reply::OverLimit:
            write(socket, "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(LIMIT * 4) + "\r\n\r\n");
            write(socket, QByteArray(LIMIT * 4, 'x'));
            break;
        case Reply::EndlessChunked:
            write(socket, "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n");
            keepSending(socket, "1000\r\n" + QByteArray(0x1000, 'y') + "\r\n", 2);
            break;
        case Reply::EndlessUntilClose:
            write(socket, "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n");
            keepSending(socket, QByteArray(0x1000, 'z'), 2);
            break;
        }
    }
    void write(QTcpSocket* socket, const QByteArray& bytes)
    {
        socket->write(bytes);
        sent += bytes.size();
    }
    // More and more of the body, until the app lets go of the connection.
    void keepSending(QTcpSocket* socket, const QByteArray& piece, int everyMs)
    {
        auto* timer = new QTimer(socket);
        connect(timer, &QTimer::timeout, socket, [this, socket, piece] {
            if (socket->bytesToWrite() < LIMIT)
                write(socket, piece);
        });
        connect(socket, &QTcpSocket::disconnected, timer, &QTimer::stop);
        timer->start(everyMs);
    }

    Reply m_reply;
    QTcpServer m_server;
};

struct App : ScreenTest {
    explicit App(BadService& service)
        : ScreenTest(Device::Desktop, QString(), [this, &service](TestPlatform& p) {
              Platform real = Platform::current();
              real.http = &http;
              Platform::install(real);
              GeneralSettings::DOMAIN = service.url();
              GeneralSettings::REPLY_LIMIT = LIMIT;
              (void)p;
          })
    {
        logInMember();
    }
    // Waits in real time, the transport's sockets being real.
    bool waitFor(const std::function<bool()>& condition, int ms = 20000)
    {
        QElapsedTimer timer;
        timer.start();
        while (!condition() && timer.elapsed() < ms) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            if (!platform.settle())
                return false;
        }
        return condition();
    }
    bool connectionMessageShown() const
    {
        for (const auto& d : platform.dialogs.shown)
            if (d.message == CONNECTION)
                return true;
        return false;
    }
    QtHttpTransport http;
};

// The screens of the rows: how each is opened, what it shows of a long word.
struct Road {
    QString name;
    QString openId;
    std::function<void()> prepare;
    std::function<QString()> stored;   // what the screen's holder keeps of the reply
};

QList<Road> screens()
{
    return {
        {"Bildirim", "MenuBildirimStart", [] { Bildirim_db::list_refresh = true; },
         [] { return Bildirim_db::list_ar.value(0).msg; }},
        {"SSS", "MenuSSS_Start", [] {}, [] { return SSS_db::list_ar.value(0).msg; }},
    };
}
}  // namespace

class TestBadInput : public QObject {
    Q_OBJECT
private slots:
    void oversizedReplies_data();
    void oversizedReplies();
};

void TestBadInput::oversizedReplies_data()
{
    QTest::addColumn<Reply>("reply");
    QTest::addColumn<int>("screen");
    const QList<QPair<const char*, Reply>> kinds = {{"over the limit", Reply::OverLimit},
                                                    {"endless chunked body", Reply::EndlessChunked},
                                                    {"endless body until close", Reply::EndlessUntilClose}};
    for (int i = 0; i < screens().size(); ++i)
        for (const auto& [name, reply] : kinds)
            QTest::addRow("%s, %s", qPrintable(screens().at(i).name), name) << reply << i;
}

// A reply beyond the limit is a transport failure: the connection message, nothing read into the
// holder, and a back key that still closes the screen; the transfer stops near the limit.
void TestBadInput::oversizedReplies()
{
    QFETCH(Reply, reply);
    QFETCH(int, screen);
    const Road target = screens().at(screen);
    BadService service(reply);
    App app(service);
    target.prepare();
    app.navigate(QStringLiteral("AnaSayfa"), target.openId);
    QVERIFY(app.waitFor([&] { return app.connectionMessageShown(); }));
    QCOMPARE(service.requests, 1);
    QVERIFY(target.stored().isEmpty());
    // The app stopped reading soon after the limit: the endless senders are cut off.
    QVERIFY2(service.sent < LIMIT * 8, qPrintable(QString::number(service.sent)));

    while (app.platform.dialogs.isOpen())
        QVERIFY(app.platform.dialogs.answer(app.platform.dialogs.current().buttons.value(0)));
    app.main->shell()->checkKeypress();
    QVERIFY(app.platform.settle());
    QVERIFY(!app.shown(target.name));
    QVERIFY(app.shown(QStringLiteral("AnaSayfa")));
}

QTEST_MAIN(TestBadInput)
#include "test_bad_input.moc"
