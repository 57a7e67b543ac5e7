#include "screens/Kurs.h"
#include "data/Kurs_db.h"
#include "data/User_db.h"
#include "events/NavigationEvent.h"
#include "events/NavigationId.h"
#include "net/service/CoursesClient.h"
#include "platform/display/DataEvent.h"
#include "screens/KursList.h"

Kurs::Kurs()
    : CardListScreen(QStringLiteral("Kurs"), QStringLiteral("Kurs Talebinde Bulunun"), NavigationId::KursTalepStart),
      m_list(new KursList())
{
    addView(m_list, QStringLiteral("Kurslar"), EMPTY_TEXT);
    m_list->addEventListener(DataEvent::DATA, [this](Event&) { NavigationEvent::send(this, NavigationId::KursOkuStart); });
}

void Kurs::initialize()
{
    kursService();
    Screen::initialize();
}

void Kurs::kursService()
{
    // The member's: whichever reply of this login comes last decides the list, even one for an
    // earlier opening or one that finds the screen hidden; nothing of it may reach the next member.
    fetch(COURSES, login(), CoursesClient::courseList(User_db::IDENT_ID), [](const QString& reply) {
        Kurs_db::list_ar = Kurs_db::readCourseList(reply);
        Kurs_db::list_refresh = false;
        return !Kurs_db::list_ar.isEmpty();
    });
}
