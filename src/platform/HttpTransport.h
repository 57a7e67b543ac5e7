#pragma once
#include <QByteArray>
#include <QUrl>
#include <functional>

// What the phone's HTTP stack gives the app: a POST of a prepared body and a GET for pictures.
// The result always arrives on a later turn of the event loop, never inside the call. A request
// is sent at most once, and a transfer silent for too long is given up.
class HttpTransport {
public:
    struct Result {
        // true: a complete response with a status in 200-299, the only kind that carries a body.
        // false: an HTTP error status, an input-output failure, a transfer given up for silence
        // or a security refusal.
        bool ok = false;
        // The HTTP status, when a response head arrived: on a failure, an error status tells the
        // server's refusal apart from a connection that failed (0) or broke off (a 2xx status).
        int status = 0;
        QByteArray body;
    };
    using Done = std::function<void(const Result&)>;

    virtual ~HttpTransport() = default;
    virtual void post(const QUrl& url, const QByteArray& contentType, const QByteArray& body, Done done) = 0;
    virtual void get(const QUrl& url, Done done) = 0;
};
