// What the home page asks for after the profile: the chamber's contacts, the certificates and the
// new notifications (the open surveys: SurveyOperations.cpp; the unread messages:
// MessageOperations.cpp).
#include "DemoService.h"
#include <QStringList>

static QString joinRecords(const QList<QStringList>& records)
{
    QStringList joined;
    for (const QStringList& record : records)
        joined.append(record.join(QLatin1Char('~')));
    return joined.join(QLatin1Char('|'));
}

static const bool registered = [] {
    // contacts.txt: id~name
    DemoService::handle(QStringLiteral("contactlist"), [](const DemoRequest&, DemoData& data) {
        return joinRecords(data.table(QStringLiteral("contacts")));
    });

    // The member's six certificate fields, or "r=x" without a certificate record.
    DemoService::handle(QStringLiteral("simitb"), [](const DemoRequest& request, DemoData& data) {
        const DemoMember* member = data.member(request.value(QStringLiteral("identid")));
        if (!member || member->certificates.isEmpty())
            return QStringLiteral("r=x");
        return member->certificates;
    });

    // "checkinbox" counts the messages themselves: MessageOperations.cpp.

    DemoService::handle(QStringLiteral("checknotification"), [](const DemoRequest& request, DemoData& data) {
        const DemoMember* member = data.member(request.value(QStringLiteral("identid")));
        return QString::number(member ? member->newNotifications : 0);
    });
    return true;
}();
