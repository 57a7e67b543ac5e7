#include "platform/qt/QtHttpTransport.h"
#include <QSslSocket>
#include <QTcpSocket>
#include <QTimer>

namespace {
using Result = HttpTransport::Result;

enum class Progress { Incomplete, Complete, Malformed };

// How far the bytes received so far go towards a whole response.
struct ResponseSoFar {
    Progress progress = Progress::Incomplete;
    int status = 0;   // of the final response, once its head is in
    QByteArray body;  // once complete
};

// A chunked body from `at` on. With `body`, the chunks are joined into it; without, they are only
// looked over, which is cheap enough to do on every arrival of bytes.
Progress readChunked(const QByteArray& in, qsizetype at, QByteArray* body)
{
    for (;;) {
        const qsizetype lineEnd = in.indexOf("\r\n", at);
        if (lineEnd < 0)
            return Progress::Incomplete;
        QByteArray sizeField = in.mid(at, lineEnd - at);
        if (const qsizetype extensions = sizeField.indexOf(';'); extensions >= 0)
            sizeField.truncate(extensions);
        bool valid = false;
        const qlonglong size = sizeField.trimmed().toLongLong(&valid, 16);
        if (!valid || size < 0)
            return Progress::Malformed;
        at = lineEnd + 2;
        if (size == 0) {
            // Trailer fields, if any, then the empty line that ends the message.
            for (;;) {
                const qsizetype end = in.indexOf("\r\n", at);
                if (end < 0)
                    return Progress::Incomplete;
                if (end == at)
                    return Progress::Complete;
                at = end + 2;
            }
        }
        if (in.size() - at - 2 < size)
            return Progress::Incomplete;
        if (in.at(at + size) != '\r' || in.at(at + size + 1) != '\n')
            return Progress::Malformed;
        if (body)
            body->append(in.constData() + at, size);
        at += size + 2;
    }
}

// The response in `in`, as far as it has come; `closed`: the server has closed the connection,
// which ends a body that has neither a length nor chunks.
ResponseSoFar readResponse(const QByteArray& in, bool closed)
{
    ResponseSoFar response;
    qsizetype at = 0;
    for (;;) {
        const qsizetype headEnd = in.indexOf("\r\n\r\n", at);
        if (headEnd < 0)
            return response;
        const QList<QByteArray> lines = in.mid(at, headEnd - at).split('\n');
        const QList<QByteArray> statusLine = lines.first().trimmed().split(' ');
        bool numeric = false;
        const int status = statusLine.size() >= 2 && statusLine[0].startsWith("HTTP/1.") && statusLine[1].size() == 3
                               ? statusLine[1].toInt(&numeric)
                               : 0;
        if (!numeric || status < 100) {
            response.progress = Progress::Malformed;
            return response;
        }
        const qsizetype bodyStart = headEnd + 4;
        if (status < 200) {   // an interim response: the final one follows
            at = bodyStart;
            continue;
        }
        response.status = status;

        qint64 length = -1;
        QByteArray transferCoding;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            if (colon <= 0) {
                response.progress = Progress::Malformed;
                return response;
            }
            const QByteArray name = lines[i].left(colon).trimmed().toLower();
            const QByteArray value = lines[i].mid(colon + 1).trimmed();
            if (name == "transfer-encoding") {
                transferCoding = value.toLower().split(',').last().trimmed();
            } else if (name == "content-length") {
                bool valid = false;
                const qint64 announced = value.toLongLong(&valid);
                if (!valid || announced < 0 || (length >= 0 && announced != length)) {
                    response.progress = Progress::Malformed;
                    return response;
                }
                length = announced;
            }
        }

        if (status == 204 || status == 304) {
            response.progress = Progress::Complete;
        } else if (!transferCoding.isEmpty()) {
            // Only chunks: the request asked for no content coding.
            response.progress = transferCoding == "chunked" ? readChunked(in, bodyStart, nullptr) : Progress::Malformed;
            if (response.progress == Progress::Complete)
                readChunked(in, bodyStart, &response.body);
        } else if (length >= 0) {
            if (in.size() - bodyStart >= length) {
                response.progress = Progress::Complete;
                response.body = in.mid(bodyStart, length);
            }
        } else if (closed) {
            response.progress = Progress::Complete;
            response.body = in.mid(bodyStart);
        }
        return response;
    }
}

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
    Exchange(QObject* owner, std::chrono::milliseconds silenceLimit, HttpTransport::Done done)
        : QObject(owner), m_done(std::move(done))
    {
        m_silence.setSingleShot(true);
        m_silence.setInterval(silenceLimit);
        connect(&m_silence, &QTimer::timeout, this, [this] { fail(); });
    }

    void start(const QUrl& url, const QByteArray& request)
    {
        const bool tls = url.scheme() == QLatin1String("https");
        if ((!tls && url.scheme() != QLatin1String("http")) || url.host().isEmpty()
            || (tls && !QSslSocket::supportsSsl())) {
            fail();
            return;
        }
        const QString host = url.host(QUrl::FullyEncoded);
        const quint16 port = url.port(tls ? 443 : 80);
        m_socket = tls ? new QSslSocket(this) : new QTcpSocket(this);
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
        m_received += m_socket->readAll();
        ResponseSoFar response = readResponse(m_received, closed);
        m_status = response.status;
        if (response.progress == Progress::Complete) {
            Result result;
            result.status = response.status;
            result.ok = response.status >= 200 && response.status <= 299;
            if (result.ok)
                result.body = std::move(response.body);
            finish(result);
        } else if (response.progress == Progress::Malformed || closed) {
            fail();
        }
    }

    void fail()
    {
        Result result;
        result.status = m_status;
        finish(result);
    }

    void finish(const Result& result)
    {
        if (m_finished)
            return;
        m_finished = true;
        m_silence.stop();
        if (m_socket) {
            m_socket->disconnect(this);
            m_socket->abort();
        }
        // Delivered on a turn of its own, never inside a signal of the socket: the callback may
        // end the transport, and with it this exchange and the socket.
        QMetaObject::invokeMethod(
            this,
            [this, result] {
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
    QByteArray m_received;
    int m_status = 0;
    bool m_finished = false;
};
}  // namespace

QtHttpTransport::QtHttpTransport(std::chrono::milliseconds silenceLimit) : m_silenceLimit(silenceLimit) {}

QtHttpTransport::~QtHttpTransport() = default;

void QtHttpTransport::post(const QUrl& url, const QByteArray& contentType, const QByteArray& body, Done done)
{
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
    const QByteArray request = method + ' ' + requestTarget(url) + " HTTP/1.1\r\nHost: " + hostField(url) + "\r\n"
                               + headers + "Connection: close\r\n\r\n" + body;
    auto* exchange = new Exchange(&m_exchanges, m_silenceLimit, std::move(done));
    exchange->start(url, request);
}
