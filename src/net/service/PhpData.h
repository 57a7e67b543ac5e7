#pragma once
#include "platform/display/EventDispatcher.h"
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <functional>
#include <memory>

// The member service client: one object per request. sendData posts the name and value pairs to
// the URL and returns at once; the result arrives later, on a later turn of the event loop, as one
// DataReturnEvent on this object: "dataLoaded" with the reply body, or "dataError" when the
// request failed in transport.
//
// A reply with an HTTP error status is no reply of the service: the transport reports it as a
// failure, and it arrives here as "dataError" like a service that cannot be reached.
//
// When a listener of "dataLoaded" fails (throws a std::exception), "dataLoaded" is delivered once
// more with an empty body, and that is the last attempt.
//
// Nothing of a request (its body, a password, a token) is ever written to a log.
class PhpData : public QObject, public EventDispatcher {
    Q_OBJECT
public:
    using Pairs = QList<QPair<QString, QString>>;

    explicit PhpData(QObject* parent = nullptr);
    ~PhpData() override;

    void sendData(const QString& url, const Pairs& pairs);

    // The common use: posts the pairs to the service (GeneralSettings::DOMAIN) and hands the
    // decrypted reply to `loaded` or reports a transport failure to `failed`. The request belongs
    // to its receiver: once the receiver is gone, its reply is dropped and nothing runs. The client
    // deletes itself after its result, or with its receiver. A null receiver is the application:
    // requests nobody waits for, such as the push token's hand-over.
    static void request(QObject* receiver, const Pairs& pairs, std::function<void(const QString& reply)> loaded,
                        std::function<void()> failed = {});

    // The form-encoded body: one field per distinct name, in the order of each name's first
    // appearance, with the value of its last pair. Names and values are percent-encoded as UTF-8,
    // "+" and "&" included, so that the service reads them back unchanged.
    static QByteArray formBody(const Pairs& pairs);

    // The no-cache stamp of the device's local time: year, month counted from 0, day, hour,
    // minute and millisecond, in decimal, without separators or leading zeros.
    static QString getNoCacheData();

    // Drops every request of the receiver: no reply or failure of theirs runs any more. A request
    // whose reply is being delivered right now is deleted once that delivery is over.
    static void dropAll(QObject* receiver);

    static inline const QByteArray CONTENT_TYPE = QByteArrayLiteral("application/x-www-form-urlencoded");

private:
    void onDataLoad(const QString& body);
    void onDataError();
    // Runs one delivery, then lets the client go as its delivery left it.
    void deliver(const std::function<void()>& dispatch);
    void finished();

    bool m_deleteWhenDone = false;
    bool m_dropped = false;
    bool m_delivering = false;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
