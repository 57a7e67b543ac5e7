#pragma once
#include "platform/HttpTransport.h"
#include <QObject>
#include <chrono>

// HTTP/1.1 on Qt's sockets, one request per connection ("Connection: close"), held to what a
// phone's HTTP stack promises the app:
// - Certificates are always verified, the host name included: a TLS problem ends the request as a
//   failure before anything of it is sent.
// - Only a complete response with a status in 200-299 is a reply. Any other status is a failure
//   that keeps the status and drops the body: an error page of the server or of a proxy in
//   front of it is not data. Redirects are not followed.
// - A transfer that stays silent, no byte either way, for the silence limit is given up as a
//   failure.
// - A reply is held to a size (GeneralSettings::REPLY_LIMIT, read when the request starts): a
//   body beyond it, announced or arriving, is a failure the moment it shows, and what had come of
//   it is dropped with the connection. A body that never ends, in chunks or until a close, ends
//   there too; the silence limit alone would let a reply that trickles in keep growing for ever.
// - A request is sent once. When its connection closes before the whole response has come, that
//   is a failure and the request is not sent again: the service may already have acted on it.
//   (Qt Network's own HTTP stack resends a request, a POST included, on a new connection when the
//   first one closes before any response byte, and offers no way to turn that off for a GET; that
//   is why this transport speaks HTTP itself.)
//
// Nothing about a request (its body, the member's password, tokens) is ever written to a log.
class QtHttpTransport : public HttpTransport {
public:
    static constexpr std::chrono::milliseconds DEFAULT_SILENCE_LIMIT{60000};

    explicit QtHttpTransport(std::chrono::milliseconds silenceLimit = DEFAULT_SILENCE_LIMIT);
    ~QtHttpTransport() override;

    void post(const QUrl& url, const QByteArray& contentType, const QByteArray& body, Done done) override;
    void get(const QUrl& url, Done done) override;

private:
    void send(const QUrl& url, const QByteArray& method, const QByteArray& headers, const QByteArray& body, Done done);

    std::chrono::milliseconds m_silenceLimit;
    QObject m_exchanges;   // parent of the requests under way: once the transport is gone, none answers
};
