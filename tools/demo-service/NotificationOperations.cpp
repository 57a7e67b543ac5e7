// The chamber's notices for a member: those of the member's group and those for everyone.
#include "DemoService.h"
#include "LongLists.h"
#include <QDate>
#include <QStringList>
#include <algorithm>

static const bool registered = [] {
    // notifications.txt: group~date~text~icon~link. The reply is date~text~icon~link per notice,
    // newest first, each as long as its line in the file. Asking marks the new ones seen. A
    // member with long lists gets the generated notices in place of the file's.
    DemoService::handle(QStringLiteral("notification"), [](const DemoRequest& request, DemoData& data) {
        const QString group = request.value(QStringLiteral("group"));
        DemoMember* member = data.member(request.value(QStringLiteral("identid")));
        const QList<QStringList> lines =
            member && member->longLists ? LongLists::notices() : data.table(QStringLiteral("notifications"));
        // Each date is read once: a long list is sorted in many more comparisons than it has notices.
        struct Notice {
            QDate date;
            QStringList fields;
        };
        QList<Notice> notices;
        for (const QStringList& line : lines) {
            if (line.size() >= 3 && (line.at(0).isEmpty() || line.at(0) == group))
                notices.append({QDate::fromString(line.at(1), QStringLiteral("dd.MM.yyyy")), line.mid(1)});
        }
        std::stable_sort(notices.begin(), notices.end(), [](const Notice& a, const Notice& b) { return a.date > b.date; });
        if (member)
            member->newNotifications = 0;
        QStringList records;
        records.reserve(notices.size());
        for (const Notice& notice : std::as_const(notices))
            records.append(notice.fields.join(QLatin1Char('~')));
        return records.join(QLatin1Char('|'));
    });
    return true;
}();
