#include "screens/Anket.h"
#include "data/Anket_db.h"
#include "data/Menu_db.h"
#include "data/User_db.h"
#include "events/NavigationEvent.h"
#include "events/NavigationId.h"
#include "net/service/SurveysClient.h"
#include "platform/display/DataEvent.h"
#include "screens/AnketList.h"

// The member's: a reply of this login is applied whenever it comes, hidden screen or not, and the
// last one decides the list and the surveys badge; none reaches the next member. This page keeps
// its empty state nearer the bar than other lists, and its text further from the icon.
Anket::Anket()
    : FetchedListScreen(QStringLiteral("Anket"), TITLE, EMPTY_TEXT, new AnketList(),
                        {.fetch = Options::Fetch::EveryOpening,
                         .failure = Options::Failure::Always,
                         .reloadFlag = &Anket_db::list_refresh,
                         .owner = RequestOwner::Life::Login,
                         .emptyIconGap = 100,
                         .emptyTextGap = 40})
{
    listView()->addEventListener(DataEvent::DATA,
                                 [this](Event&) { NavigationEvent::send(this, NavigationId::AnketOkuStart); });
}

Anket::~Anket() = default;

AnketList* Anket::anketList() const { return static_cast<AnketList*>(listView()); }

PhpData::Pairs Anket::request() const { return SurveysClient::surveyList(User_db::IDENT_ID); }

bool Anket::readReply(const QString& reply)
{
    Anket_db::readSurveyList(reply);
    Menu_db::setCount(Menu_db::ANKET, double(Anket_db::list_ar.size()));
    return !Anket_db::list_ar.isEmpty();
}

void Anket::showRows() { anketList()->initialize(); }
