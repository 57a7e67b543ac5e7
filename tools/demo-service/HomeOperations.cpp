// What the home page asks for after the profile: the chamber's contacts, the certificates, the
// unread messages and the new notifications (the open surveys are in SurveyOperations.cpp).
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

    // unread.txt: identid~contact id~unread count
    DemoService::handle(QStringLiteral("checkinbox"), [](const DemoRequest& request, DemoData& data) {
        const QString identId = request.value(QStringLiteral("identid"));
        QList<QStringList> unread;
        for (const QStringList& row : data.table(QStringLiteral("unread"))) {
            if (row.size() >= 3 && row[0] == identId && row[2].toInt() > 0)
                unread.append({row[1], row[2]});
        }
        return joinRecords(unread);
    });

    DemoService::handle(QStringLiteral("checknotification"), [](const DemoRequest& request, DemoData& data) {
        const DemoMember* member = data.member(request.value(QStringLiteral("identid")));
        return QString::number(member ? member->newNotifications : 0);
    });
    return true;
}();
