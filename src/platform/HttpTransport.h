#pragma once
#include <QByteArray>
#include <QUrl>
#include <functional>

// What the phone's HTTP stack gives the app: a POST of a prepared body and a GET for pictures.
// The result always arrives on a later turn of the event loop, never inside the call.
class HttpTransport {
public:
    struct Result {
        bool ok = false;      // false: an input-output failure or a security refusal
        int status = 0;       // the HTTP status, when there was a response
        QByteArray body;
    };
    using Done = std::function<void(const Result&)>;

    virtual ~HttpTransport() = default;
    virtual void post(const QUrl& url, const QByteArray& contentType, const QByteArray& body, Done done) = 0;
    virtual void get(const QUrl& url, Done done) = 0;
};
