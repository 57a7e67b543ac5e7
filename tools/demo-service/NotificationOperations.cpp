// The chamber's notices for a member: those of the member's group and those for everyone.
#include "DemoService.h"
#include <QDate>
#include <QStringList>
#include <algorithm>

static const bool registered = [] {
    // notifications.txt: group~date~text~icon~link. The reply is date~text~icon~link per notice,
    // newest first, each as long as its line in the file. Asking marks the new ones seen.
    DemoService::handle(QStringLiteral("notification"), [](const DemoRequest& request, DemoData& data) {
        const QString group = request.value(QStringLiteral("group"));
        QList<QStringList> notices;
        for (const QStringList& line : data.table(QStringLiteral("notifications"))) {
            if (line.size() >= 3 && (line.at(0).isEmpty() || line.at(0) == group))
                notices.append(line.mid(1));
        }
        const auto date = [](const QStringList& notice) {
            return QDate::fromString(notice.at(0), QStringLiteral("dd.MM.yyyy"));
        };
        std::stable_sort(notices.begin(), notices.end(),
                         [&date](const QStringList& a, const QStringList& b) { return date(a) > date(b); });
        if (DemoMember* member = data.member(request.value(QStringLiteral("identid"))))
            member->newNotifications = 0;
        QStringList records;
        for (const QStringList& notice : std::as_const(notices))
            records.append(notice.join(QLatin1Char('~')));
        return records.join(QLatin1Char('|'));
    });
    return true;
}();
