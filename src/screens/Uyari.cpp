#include "screens/Uyari.h"
#include "data/User_db.h"
#include "data/Uyari_db.h"
#include "events/NavigationEvent.h"
#include "events/NavigationId.h"
#include "net/service/NotificationsClient.h"
#include "screens/UyariList.h"
#include "utils/Dialogs.h"

namespace {
const QString CLOSE = QStringLiteral("Kapat");
}  // namespace

// The login's: the cards are filled whenever the reply comes, also after the screen closed (the
// next opening empties them again); what is said only to a member still looking is said while
// the opening that asked lasts.
Uyari::Uyari()
    : FetchedListScreen(QStringLiteral("Uyari"), QStringLiteral("SİM ve İTB Uyarıları"), EMPTY_TEXT, new UyariList(),
                        {.fetch = Options::Fetch::EveryOpening,
                         .failure = Options::Failure::WhileOpeningLasts,
                         .owner = RequestOwner::Life::Login,
                         .spinner = false})
{
}

Uyari::~Uyari() = default;

UyariList* Uyari::list() const { return static_cast<UyariList*>(listView()); }

void Uyari::initialize()
{
    // Cards that a reply after the last closing put up are gone too: the body stays empty until
    // this opening's reply.
    Uyari_db::list_ar.clear();
    FetchedListScreen::initialize();
}

PhpData::Pairs Uyari::request() const { return NotificationsClient::certificates(User_db::IDENT_ID); }

// The body stays empty, without the empty state.
bool Uyari::isRefusal(const QString& reply) const { return reply == NotificationsClient::NO_CERTIFICATES; }

void Uyari::tellRefused() { Dialogs::alert(Dialogs::WARNING_TITLE, NOT_FOUND, CLOSE); }

bool Uyari::readReply(const QString& reply)
{
    Uyari_db::readWarnings(reply);
    return !Uyari_db::list_ar.isEmpty();
}

void Uyari::showRows() { list()->initialize(); }

// The shell's wait overlay goes with any answer, should one be up; this screen never raises it.
void Uyari::stopWaiting() { NavigationEvent::send(this, NavigationId::LoaderOff); }
