#include "net/service/CoursesClient.h"
#include "crypto/Crypto.h"
#include "net/service/ServiceField.h"

using namespace ServiceField;

PhpData::Pairs CoursesClient::courseList(const QString& identId)
{
    return {{DO, QStringLiteral("courselist")}, {IDENTID, identId}};
}

PhpData::Pairs CoursesClient::courseStatus(const QString& identId, const QString& courseId)
{
    return {{DO, QStringLiteral("coursestatus")},
            {IDENTID, Crypto::encrypt(identId)},
            {QStringLiteral("courseid"), Crypto::encrypt(courseId)}};
}

PhpData::Pairs CoursesClient::eventList() { return {{DO, QStringLiteral("eventlist")}}; }

PhpData::Pairs CoursesClient::pastEvents() { return {{DO, QStringLiteral("pastevents")}}; }

PhpData::Pairs CoursesClient::eventStatus(const QString& identId, const QString& eventId)
{
    // The service reads this one operation's event as "eventId", every other one's as "eventid".
    return {{DO, QStringLiteral("eventstatus")},
            {IDENTID, Crypto::encrypt(identId)},
            {QStringLiteral("eventId"), Crypto::encrypt(eventId)}};
}

PhpData::Pairs CoursesClient::setEventStatus(const QString& identId, const QString& eventId, const QString& status)
{
    return {{DO, QStringLiteral("seteventstatus")},
            {IDENTID, Crypto::encrypt(identId)},
            {QStringLiteral("eventid"), Crypto::encrypt(eventId)},
            {QStringLiteral("status"), Crypto::encrypt(status)}};
}
