#include "platform/qt/QtHttpTransport.h"
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {
// An error status from the server still comes with a complete response; the transport-level
// errors (connection, TLS, proxy, a broken transfer) do not.
bool isCompleteResponse(QNetworkReply::NetworkError error)
{
    if (error == QNetworkReply::NoError)
        return true;
    const int code = static_cast<int>(error);
    const bool contentError = code >= QNetworkReply::ContentAccessDenied && code <= QNetworkReply::UnknownContentError;
    const bool serverError = code >= QNetworkReply::InternalServerError && code <= QNetworkReply::UnknownServerError;
    return contentError || serverError || error == QNetworkReply::ProtocolInvalidOperationError;
}
}  // namespace

QtHttpTransport::QtHttpTransport() = default;

QtHttpTransport::~QtHttpTransport() = default;

void QtHttpTransport::post(const QUrl& url, const QByteArray& contentType, const QByteArray& body, Done done)
{
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    deliverWhenFinished(m_network.post(request, body), std::move(done));
}

void QtHttpTransport::get(const QUrl& url, Done done)
{
    deliverWhenFinished(m_network.get(QNetworkRequest(url)), std::move(done));
}

void QtHttpTransport::deliverWhenFinished(QNetworkReply* reply, Done done)
{
    // The manager is the context: once this transport is gone, no answer is delivered.
    QObject::connect(reply, &QNetworkReply::finished, &m_network, [reply, done = std::move(done)] {
        Result result;
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (status.isValid() && isCompleteResponse(reply->error())) {
            result.ok = true;
            result.status = status.toInt();
            result.body = reply->readAll();
        }
        reply->deleteLater();
        if (done)
            done(result);
    });
}
