#include "screens/Etkinlik.h"
#include "data/Etkinlik_db.h"
#include "events/NavigationEvent.h"
#include "events/NavigationId.h"
#include "net/service/CoursesClient.h"
#include "objects/EmptyState.h"
#include "platform/display/DataEvent.h"
#include "screens/EtkinlikGecmisList.h"
#include "screens/EtkinlikList.h"
#include "screens/list/EtkinlikListClip.h"
#include "settings/GeneralSettings.h"

Etkinlik::Etkinlik()
    : CardListScreen(QStringLiteral("Etkinlik"), QStringLiteral("Etkinlik Talebinde Bulunun"),
                     NavigationId::EtkinlikTalepStart),
      m_list(new EtkinlikList()), m_gecmisList(new EtkinlikGecmisList())
{
    addView(m_list, TITLE, EMPTY_TEXT);
    addView(m_gecmisList, PAST_TITLE, PAST_EMPTY_TEXT);
    m_list->addEventListener(DataEvent::DATA, [this](Event& e) { listClick(static_cast<DataEvent&>(e).text()); });
}

void Etkinlik::addedToStage()
{
    CardListScreen::addedToStage();
    gecmis_btn = footButton(QStringLiteral("gecmis_btn"), PAST_TITLE);
    gecmis_btn->onTap([this] { gecmisService(); });
    gecmis_btn->setVisible(false);
}

void Etkinlik::listClick(const QString& text)
{
    // The list sends one kind of event for two purposes: the GECMIS text asks for the past events,
    // and any other text opens the reading screen.
    if (text == EtkinlikListClip::GECMIS)
        gecmisService();
    else
        NavigationEvent::send(this, NavigationId::EtkinlikOkuStart);
}

void Etkinlik::initialize()
{
    opening().renew();
    setShownView(EVENTS);
    eventService();
    Screen::initialize();
}

void Etkinlik::disposeTemporarily()
{
    opening().end();
    CardListScreen::disposeTemporarily();
}

void Etkinlik::backClick()
{
    if (!pastMode()) {
        Screen::backClick();
        return;
    }
    setShownView(EVENTS);
    render();
}

void Etkinlik::eventService()
{
    // This opening's: each opening asks afresh, so a reply that finds the screen closed or opened
    // again since has nothing left to fill.
    fetch(EVENTS, opening(), CoursesClient::eventList(), [](const QString& reply) {
        Etkinlik_db::list_ar = Etkinlik_db::readEvents(reply, false);
        Etkinlik_db::list_refresh = false;
        return !Etkinlik_db::list_ar.isEmpty();
    });
}

void Etkinlik::gecmisService()
{
    setShownView(PAST);
    // This opening's, like the events: within it the last reply decides, even one that comes
    // after back from past mode; once the screen closes it is dropped.
    fetch(PAST, opening(), CoursesClient::pastEvents(), [](const QString& reply) {
        Etkinlik_db::gecmis_ar = Etkinlik_db::readEvents(reply, true);
        return !Etkinlik_db::gecmis_ar.isEmpty();
    });
}

void Etkinlik::render()
{
    CardListScreen::render();
    // An empty list of upcoming events offers the past ones under its text.
    const bool offerPast = !pastMode() && eventsState() == State::Empty;
    gecmis_btn->setVisible(offerPast);
    if (offerPast)
        gecmis_btn->setY(empty_mc->bottom() + 80 * GeneralSettings::scaleFactor);
}
