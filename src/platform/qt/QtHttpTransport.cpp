/*
 * Turns each request into bytes, sends them on a connection of their own and reports one result
 * through the callback. Both public calls build their part and meet in send, which creates an
 * Exchange as a child of m_exchanges and starts it. The exchange writes once the connection, or
 * for https the handshake, is ready, and passes what arrives to the HttpResponseReader. A complete
 * response, an error, a close or a silence all end in finish, where the first one wins.
 */
#include "platform/qt/QtHttpTransport.h"
#include "platform/qt/HttpResponseReader.h"
#include "settings/GeneralSettings.h"
#include <QSslSocket>
#include <QTcpSocket>
#include <QTimer>

namespace {
QByteArray requestTarget(const QUrl& url)
{
    QByteArray target = url.path(QUrl::FullyEncoded).toLatin1();
    if (target.isEmpty())
        target = "/";
    if (url.hasQuery())
        target += '?' + url.query(QUrl::FullyEncoded).toLatin1();
    return target;
}

QByteArray hostField(const QUrl& url)
{
    QByteArray host = url.host(QUrl::FullyEncoded).toLatin1();
    if (host.contains(':'))
        host = '[' + host + ']';
    const int defaultPort = url.scheme() == QLatin1String("https") ? 443 : 80;
    if (url.port(defaultPort) != defaultPort)
        host += ':' + QByteArray::number(url.port());
    return host;
}

// One request on a connection of its own, from the connect to the delivered result. It is sent
// once; whatever becomes of the connection after that, the result is the one the bytes received
// on it make.
class Exchange : public QObject {
public:
    Exchange(QObject* owner, std::chrono::milliseconds silenceLimit, qint64 sizeLimit, HttpTransport::Done done)
        : QObject(owner), m_done(std::move(done)), m_reader(sizeLimit)
    {
        m_silence.setSingleShot(true);
        m_silence.setInterval(silenceLimit);
        connect(&m_silence, &QTimer::timeout, this, [this] { fail(); });
    }

    void start(const QUrl& url, const QByteArray& request)
    {
        const bool tls = url.scheme() == QLatin1String("https");
        // Refused before a socket exists, so finish has to cope with a null m_socket. The caller
        // still hears of it later, not inside its own call.
        if ((!tls && url.scheme() != QLatin1String("http")) || url.host().isEmpty()
            || (tls && !QSslSocket::supportsSsl())) {
            fail();
            return;
        }
        const QString host = url.host(QUrl::FullyEncoded);
        const quint16 port = url.port(tls ? 443 : 80);
        m_socket = tls ? new QSslSocket(this) : new QTcpSocket(this);
        // Each arrival starts the limit afresh, so it bounds a pause and not the whole transfer.
        connect(m_socket, &QIODevice::readyRead, this, [this] {
            m_silence.start();
            take(false);
        });
        connect(m_socket, &QIODevice::bytesWritten, this, [this] { m_silence.start(); });
        connect(m_socket, &QAbstractSocket::disconnected, this, [this] { take(true); });
        connect(m_socket, &QAbstractSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
            if (error == QAbstractSocket::RemoteHostClosedError)
                take(true);   // the close may be what ends the body
            else
                fail();
        });
        // Started ahead of the connect, so a connect or handshake that hangs is bounded too.
        m_silence.start();
        if (tls) {
            // Certificate errors are never ignored: the handshake fails before the request is
            // written. The host name of the URL is the name the certificate must carry.
            auto* socket = static_cast<QSslSocket*>(m_socket);
            connect(socket, &QSslSocket::encrypted, this, [socket, request] { socket->write(request); });
            socket->connectToHostEncrypted(host, port);
        } else {
            connect(m_socket, &QAbstractSocket::connected, this, [this, request] { m_socket->write(request); });
            m_socket->connectToHost(host, port);
        }
    }

private:
    void take(bool closed)
    {
        if (m_finished)
            return;
        // The last bytes go in before the reader hears of the close, or a body that ends with the
        // connection would lose its tail.
        HttpResponseReader::Progress progress = m_reader.take(m_socket->readAll());
        if (closed)
            progress = m_reader.close();
        // Kept before the outcome is judged, so that fail() can report it: a 200 cut off midway
        // gives status 200 with ok false.
        m_status = m_reader.status();
        if (progress == HttpResponseReader::Progress::Complete) {
            HttpTransport::Result result;
            result.status = m_status;
            result.ok = m_status >= 200 && m_status <= 299;
            if (result.ok)
                result.body = m_reader.takeBody();
            finish(result);
        } else if (progress != HttpResponseReader::Progress::Incomplete || closed) {
            fail();
        }
    }

    void fail()
    {
        HttpTransport::Result result;
        result.status = m_status;
        finish(result);
    }

    void finish(const HttpTransport::Result& result)
    {
        if (m_finished)
            return;
        m_finished = true;
        m_silence.stop();
        if (m_socket) {
            // Cut off before the abort, which can emit disconnected at once and would lead back
            // into take.
            m_socket->disconnect(this);
            m_socket->abort();
        }
        // Delivered on a turn of its own, never inside a signal of the socket: the callback may
        // end the transport, and with it this exchange and the socket.
        QMetaObject::invokeMethod(
            this,
            [this, result] {
                // Moved to a local, and the deletion asked for first, because the callback may
                // destroy this exchange: no member is touched after the call.
                const HttpTransport::Done done = std::move(m_done);
                deleteLater();
                if (done)
                    done(result);
            },
            Qt::QueuedConnection);
    }

    HttpTransport::Done m_done;
    QTcpSocket* m_socket = nullptr;
    QTimer m_silence;
    HttpResponseReader m_reader;
    int m_status = 0;
    bool m_finished = false;
};
}  // namespace

QtHttpTransport::QtHttpTransport(std::chrono::milliseconds silenceLimit) : m_silenceLimit(silenceLimit) {}

QtHttpTransport::~QtHttpTransport() = default;

void QtHttpTransport::post(const QUrl& url, const QByteArray& contentType, const QByteArray& body, Done done)
{
    // The length counts bytes, not characters.
    const QByteArray headers =
        "Content-Type: " + contentType + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n";
    send(url, "POST", headers, body, std::move(done));
}

void QtHttpTransport::get(const QUrl& url, Done done)
{
    send(url, "GET", {}, {}, std::move(done));
}

void QtHttpTransport::send(const QUrl& url, const QByteArray& method, const QByteArray& headers,
                           const QByteArray& body, Done done)
{
    // Each line in headers must bring its own line end, as the next field follows directly.
    const QByteArray request = method + ' ' + requestTarget(url) + " HTTP/1.1\r\nHost: " + hostField(url) + "\r\n"
                               + headers + "Connection: close\r\n\r\n" + body;
    auto* exchange = new Exchange(&m_exchanges, m_silenceLimit, GeneralSettings::REPLY_LIMIT, std::move(done));
    exchange->start(url, request);
}
