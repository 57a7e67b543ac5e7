#pragma once
#include "net/service/PhpData.h"
#include <QString>

// The member service's operations of the courses and events: the lists, the member's registration
// for a course, and the member's attendance of an event with its counts.
class CoursesClient {
public:
    // "courselist": the courses with the member's registrations.
    static PhpData::Pairs courseList(const QString& identId);

    // "coursestatus": whether the member is registered for the course; any other reply is "no".
    static PhpData::Pairs courseStatus(const QString& identId, const QString& courseId);
    static inline const QString REGISTERED = QStringLiteral("r=1");

    // "eventlist" and "pastevents".
    static PhpData::Pairs eventList();
    static PhpData::Pairs pastEvents();

    // "eventstatus": the member's attendance of the event and the counts of each answer.
    static PhpData::Pairs eventStatus(const QString& identId, const QString& eventId);

    // "seteventstatus": the member's attendance; its reply means nothing.
    static PhpData::Pairs setEventStatus(const QString& identId, const QString& eventId, const QString& status);
};
