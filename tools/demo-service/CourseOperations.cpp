// Courses: the course list with the member's own registration, and whether the member is
// pre-registered for a course.
//
// courses.txt holds the courses as the list sends them; course_registrations.txt the members'
// registrations (identid~course id~status), which go into field 11 of each course ("0" when the
// member has none).
#include "DemoService.h"
#include <QStringList>

namespace {
const QString COURSES = QStringLiteral("courses");
const QString REGISTRATIONS = QStringLiteral("course_registrations");
constexpr int REGISTRATION_FIELD = 11;

QString registration(DemoData& data, const QString& identId, const QString& courseId)
{
    for (const QStringList& row : data.table(REGISTRATIONS)) {
        if (row.value(0) == identId && row.value(1) == courseId)
            return row.value(2);
    }
    return QStringLiteral("0");
}
}  // namespace

static const bool registered = [] {
    DemoService::handle(QStringLiteral("courselist"), [](const DemoRequest& request, DemoData& data) {
        const QString identId = request.value(QStringLiteral("identid"));
        if (!data.member(identId))
            return QString();
        QStringList records;
        for (QStringList course : data.table(COURSES)) {
            if (course.size() > REGISTRATION_FIELD)
                course[REGISTRATION_FIELD] = registration(data, identId, course.value(0));
            records.append(course.join(QLatin1Char('~')));
        }
        return records.join(QLatin1Char('|'));
    });

    // "r=1" pre-registered (the registration "1"), "r=0" otherwise.
    DemoService::handle(QStringLiteral("coursestatus"), [](const DemoRequest& request, DemoData& data) {
        const QString status = registration(data, request.value(QStringLiteral("identid")),
                                            request.value(QStringLiteral("courseid")));
        return status == QLatin1String("1") ? QStringLiteral("r=1") : QStringLiteral("r=0");
    });
    return true;
}();
