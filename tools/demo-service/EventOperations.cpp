// Events: the upcoming and the past events, the member's attendance with the counts, and a
// change of attendance, which holds for the rest of the run.
//
// events.txt and pastevents.txt hold the events as the lists send them; event_counts.txt the
// members going and maybe going besides those of event_attendance.txt (identid~event id~status,
// changed by "seteventstatus"), whose members are counted in as well.
#include "DemoService.h"
#include <QStringList>
#include <algorithm>

namespace {
const QString ATTENDANCE = QStringLiteral("event_attendance");
const QString COUNTS = QStringLiteral("event_counts");

QString joinTable(DemoData& data, const QString& name)
{
    QStringList records;
    for (const QStringList& record : data.table(name))
        records.append(record.join(QLatin1Char('~')));
    return records.join(QLatin1Char('|'));
}

QStringList* attendance(DemoData& data, const QString& identId, const QString& eventId)
{
    for (QStringList& row : data.table(ATTENDANCE)) {
        if (row.value(0) == identId && row.value(1) == eventId)
            return &row;
    }
    return nullptr;
}

bool upcoming(DemoData& data, const QString& eventId)
{
    const QList<QStringList>& events = data.table(QStringLiteral("events"));
    return !eventId.isEmpty()
        && std::any_of(events.begin(), events.end(), [&eventId](const QStringList& e) { return e.value(0) == eventId; });
}

// Others' count from the counts file plus the listed members with that status.
long count(DemoData& data, const QString& eventId, const QString& status, int countField)
{
    long n = 0;
    for (const QStringList& row : data.table(COUNTS)) {
        if (row.value(0) == eventId)
            n += row.value(countField).toLong();
    }
    for (const QStringList& row : data.table(ATTENDANCE)) {
        if (row.value(1) == eventId && row.value(2) == status)
            ++n;
    }
    return n;
}
}  // namespace

static const bool registered = [] {
    DemoService::handle(QStringLiteral("eventlist"),
                        [](const DemoRequest&, DemoData& data) { return joinTable(data, QStringLiteral("events")); });
    DemoService::handle(QStringLiteral("pastevents"), [](const DemoRequest&, DemoData& data) {
        return joinTable(data, QStringLiteral("pastevents"));
    });

    // The member's status, then "1:" the going count and "2:" the maybe count; the odd events
    // send the two counts the other way round, as the service may.
    DemoService::handle(QStringLiteral("eventstatus"), [](const DemoRequest& request, DemoData& data) {
        const QString identId = request.value(QStringLiteral("identid"));
        const QString eventId = request.value(QStringLiteral("eventId"));
        if (!data.member(identId))
            return QString();
        const QStringList* row = attendance(data, identId, eventId);
        const QString mine = row ? row->value(2) : QStringLiteral("0");
        const QString going = QStringLiteral("1:%1").arg(count(data, eventId, QStringLiteral("1"), 1));
        const QString maybe = QStringLiteral("2:%1").arg(count(data, eventId, QStringLiteral("2"), 2));
        const bool swapped = eventId.toInt() % 2 == 1;
        return QStringList{mine, swapped ? maybe : going, swapped ? going : maybe}.join(QLatin1Char('~'));
    });

    // One row per member and upcoming event, so what the run keeps is bounded by the data set;
    // "r=0" for an unknown member or event, or a status other than 1 going, 2 maybe, 3 not going.
    DemoService::handle(QStringLiteral("seteventstatus"), [](const DemoRequest& request, DemoData& data) {
        const QString identId = request.value(QStringLiteral("identid"));
        const QString eventId = request.value(QStringLiteral("eventid"));
        const QString status = request.value(QStringLiteral("status"));
        static const QStringList statuses = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
        if (!data.member(identId) || !upcoming(data, eventId) || !statuses.contains(status))
            return QStringLiteral("r=0");
        if (QStringList* row = attendance(data, identId, eventId))
            (*row)[2] = status;
        else
            data.table(ATTENDANCE).append({identId, eventId, status});
        return QStringLiteral("r=s");
    });
    return true;
}();
