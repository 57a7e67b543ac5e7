#pragma once
#include "platform/HttpTransport.h"
#include <QNetworkAccessManager>

class QNetworkReply;

// The HTTP stack of Qt Network. Certificates are always verified: a TLS problem ends the request
// as a failure, never as a reply. Any HTTP response, whatever its status, counts as a reply and
// carries its body; only a request that got no complete response fails.
//
// Nothing about a request (its body, the member's password, tokens) is ever written to a log.
class QtHttpTransport : public HttpTransport {
public:
    QtHttpTransport();
    ~QtHttpTransport() override;

    void post(const QUrl& url, const QByteArray& contentType, const QByteArray& body, Done done) override;
    void get(const QUrl& url, Done done) override;

private:
    void deliverWhenFinished(QNetworkReply* reply, Done done);

    QNetworkAccessManager m_network;
};
