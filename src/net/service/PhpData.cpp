#include "net/service/PhpData.h"
#include "crypto/Crypto.h"
#include "net/service/DataReturnEvent.h"
#include "platform/Platform.h"
#include "settings/GeneralSettings.h"
#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QMetaObject>
#include <QUrl>
#include <exception>

PhpData::PhpData(QObject* parent) : QObject(parent) {}

// Closures and running handlers hold their own copy of this pointer, so they can read the flag
// after the object is gone.
PhpData::~PhpData() { *m_alive = false; }

void PhpData::sendData(const QString& url, const Pairs& pairs)
{
    const QUrl target(url + QStringLiteral("?v=") + getNoCacheData());
    HttpTransport* http = Platform::current().http;

    // The result must come on a later turn of the event loop, so that a caller listening right
    // after this call is in time, even from a transport that answers inside post().
    auto deliver = [this, alive = m_alive](const HttpTransport::Result& result) {
        if (!*alive)
            return;
        // With this as context, Qt drops the queued call if the client is destroyed before it
        // runs.
        QMetaObject::invokeMethod(
            this,
            [this, result] {
                if (result.ok)
                    onDataLoad(QString::fromUtf8(result.body));
                else
                    onDataError();
            },
            Qt::QueuedConnection);
    };

    if (!http) {
        deliver(HttpTransport::Result{});
        return;
    }
    http->post(target, CONTENT_TYPE, formBody(pairs), deliver);
}

void PhpData::request(QObject* receiver, const Pairs& pairs, std::function<void(const QString&)> loaded,
                      std::function<void()> failed)
{
    // A child of its receiver goes with it, and with it the reply it waits for.
    auto* data = new PhpData(receiver ? receiver : QCoreApplication::instance());
    data->m_deleteWhenDone = true;
    // A std::exception from loaded reaches onDataLoad(), which dispatches again, so loaded can run
    // twice for one request.
    data->addEventListener(DataReturnEvent::DATA_LOADED, [loaded](Event& e) {
        if (loaded)
            loaded(Crypto::decrypt(static_cast<DataReturnEvent&>(e).item));
    });
    data->addEventListener(DataReturnEvent::DATA_ERROR, [failed](Event&) {
        if (failed)
            failed();
    });
    data->sendData(GeneralSettings::DOMAIN, pairs);
}

QByteArray PhpData::formBody(const Pairs& pairs)
{
    QStringList names;
    QHash<QString, QString> values;
    for (const auto& [name, value] : pairs) {
        if (!values.contains(name))
            names.append(name);
        // A repeat overwrites the value but keeps the first place: a=1, b=2, a=3 gives a=3&b=2.
        values.insert(name, value);
    }
    QByteArray body;
    for (const QString& name : names) {
        if (!body.isEmpty())
            body += '&';
        // Everything but letters, digits and "-._~" is percent-encoded.
        body += QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(values.value(name));
    }
    return body;
}

QString PhpData::getNoCacheData()
{
    const Clock* clock = Platform::current().clock;
    const QDateTime now = clock ? clock->localNow() : QDateTime::currentDateTime();
    const QDate date = now.date();
    const QTime time = now.time();
    // 5 March 2024, 09:07 and 45 ms gives 2024, 2, 5, 9, 7, 45, joined as 2024259745.
    return QString::number(date.year()) + QString::number(date.month() - 1) + QString::number(date.day())
        + QString::number(time.hour()) + QString::number(time.minute()) + QString::number(time.msec());
}

void PhpData::dropAll(QObject* receiver)
{
    const QList<PhpData*> requests = receiver->findChildren<PhpData*>(Qt::FindDirectChildrenOnly);
    for (PhpData* data : requests) {
        data->m_dropped = true;
        if (data->m_delivering)
            data->setParent(nullptr);   // deleted when its delivery returns
        else
            delete data;
    }
}

void PhpData::onDataLoad(const QString& body)
{
    deliver([this, &body, alive = m_alive] {
        try {
            DataReturnEvent loaded(DataReturnEvent::DATA_LOADED, body);
            dispatchEvent(loaded);
        } catch (const std::exception&) {
            if (!*alive || m_dropped)
                return;
            try {
                DataReturnEvent again(DataReturnEvent::DATA_LOADED, QString());
                dispatchEvent(again);
            } catch (const std::exception&) {
                // No third attempt.
            }
        }
    });
}

void PhpData::onDataError()
{
    deliver([this] {
        DataReturnEvent error(DataReturnEvent::DATA_ERROR);
        dispatchEvent(error);
    });
}

void PhpData::deliver(const std::function<void()>& dispatch)
{
    if (m_dropped)
        return;
    // A listener may delete this client (its receiver gone) or drop it (its owner's life ended).
    const std::shared_ptr<bool> alive = m_alive;
    m_delivering = true;
    dispatch();
    if (!*alive)
        return;
    m_delivering = false;
    if (m_dropped)
        deleteLater();
    else
        finished();
}

void PhpData::finished()
{
    // Deferred, because this runs inside the client's own queued call.
    if (m_deleteWhenDone)
        deleteLater();
}
