// Courses: the course list with the member's own registration, and whether the member is
// pre-registered for a course.
//
// courses.txt holds the courses as the list sends them; course_registrations.txt the members'
// registrations (identid~course id~status), which go into field 11 of each course ("0" when the
// member has none).
#include "DemoService.h"
#include "LongLists.h"
#include <QDir>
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

// The pictures the generated course cards take in turn: the data set's JPEGs.
QStringList pictures(const DemoData& data)
{
    return QDir(data.imageDir()).entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name);
}
}  // namespace

static const bool registered = [] {
    DemoService::handle(QStringLiteral("courselist"), [](const DemoRequest& request, DemoData& data) {
        const QString identId = request.value(QStringLiteral("identid"));
        const DemoMember* member = data.member(identId);
        if (!member)
            return QString();
        const QList<QStringList> courses = member->longLists ? LongLists::courses(pictures(data)) : data.table(COURSES);
        QStringList records;
        records.reserve(courses.size());
        for (QStringList course : courses) {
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
