// The reference content: job ads, the member's job status, the partner institutions, the
// legislation and technical documents and the videos. The lists are the same for every member.
#include "DemoService.h"
#include "LongLists.h"
#include <QStringList>

static QString joinRecords(const QList<QStringList>& records)
{
    QStringList joined;
    joined.reserve(records.size());
    for (const QStringList& record : records)
        joined.append(record.join(QLatin1Char('~')));
    return joined.join(QLatin1Char('|'));
}

static QString joinTable(DemoData& data, const QString& name) { return joinRecords(data.table(name)); }

static const bool registered = [] {
    // jobs.txt: id~date~company~description~field~contact~phone~mail~web
    DemoService::handle(QStringLiteral("joblist2"),
                        [](const DemoRequest&, DemoData& data) { return joinTable(data, QStringLiteral("jobs")); });

    // The new status is the profile's from now on; the reply is not read by the app.
    DemoService::handle(QStringLiteral("chjobst"), [](const DemoRequest& request, DemoData& data) {
        DemoMember* member = data.member(request.value(QStringLiteral("identid")));
        const QString status = request.value(QStringLiteral("st"));
        static const QStringList known = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
        if (!member || !known.contains(status))
            return QStringLiteral("r=x");
        member->jobStatus = status;
        return QStringLiteral("r=s");
    });

    // foundations.txt: name~agreement~address~web~phone~fax~contact~mail
    DemoService::handle(QStringLiteral("foundations"), [](const DemoRequest&, DemoData& data) {
        return joinTable(data, QStringLiteral("foundations"));
    });
    // mevzuat.txt: title~address. The request names no member: a member with long lists whose
    // home page was opened last gets the generated list.
    DemoService::handle(QStringLiteral("mevzuat"), [](const DemoRequest&, DemoData& data) {
        const DemoMember* member = data.member(data.homeMember);
        return member && member->longLists ? joinRecords(LongLists::legislation())
                                           : joinTable(data, QStringLiteral("mevzuat"));
    });
    // teknik.txt: group~name~address, in the file's order (the app sorts it)
    DemoService::handle(QStringLiteral("teknik"),
                        [](const DemoRequest&, DemoData& data) { return joinTable(data, QStringLiteral("teknik")); });
    // videos.txt: title~address~date
    DemoService::handle(QStringLiteral("videos"),
                        [](const DemoRequest&, DemoData& data) { return joinTable(data, QStringLiteral("videos")); });
    return true;
}();
