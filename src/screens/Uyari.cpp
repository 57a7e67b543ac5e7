#include "screens/Uyari.h"
#include "crypto/Crypto.h"
#include "data/User_db.h"
#include "data/Uyari_db.h"
#include "events/NavigationEvent.h"
#include "events/NavigationId.h"
#include "net/service/PhpData.h"
#include "net/service/ServiceReply.h"
#include "objects/EmptyState.h"
#include "objects/Spinner.h"
#include "platform/display/Stage.h"
#include "screens/UyariList.h"
#include "utils/Dialogs.h"
#include "utils/ScreenFrame.h"

namespace {
const QString NO_RECORD = QStringLiteral("r=x");
const QString CLOSE = QStringLiteral("Kapat");
}  // namespace

Uyari::Uyari() : ServiceScreen(QStringLiteral("Uyari")) {}

Uyari::~Uyari() = default;

void Uyari::addedToStage()
{
    graphics().fillRect(QRectF(QPointF(0, 0), Stage::current()->size()), Qt::white);
    m_list = new UyariList();
    m_list->setVisible(false);
    addChild(m_list);
    ScreenFrame::titleBar(this, QStringLiteral("SİM ve İTB Uyarıları"), [this] { backClick(); });
    m_empty = new EmptyState(this, Spinner::belowTitleBar());
}

void Uyari::initialize()
{
    // Cards that a reply after the last closing put up are gone too: the body stays empty until
    // this opening's reply.
    m_empty->hide();
    m_list->disposeTemporarily();
    Uyari_db::list_ar.clear();
    opening().renew();
    uyariService();
    setVisible(true);
}

void Uyari::disposeTemporarily()
{
    if (m_list)   // built at the first use
        m_list->disposeTemporarily();
    opening().end();
    setVisible(false);
}

void Uyari::uyariService()
{
    // The login's: the cards are filled whenever the reply comes, also after the screen closed;
    // what is said only to a member still looking is said while the opening that asked lasts.
    const QPointer<QObject> askedFrom = opening().current();
    PhpData::request(
        login().receiver(),
        {{QStringLiteral("do"), Crypto::encrypt(QStringLiteral("simitb"))},
         {QStringLiteral("identid"), Crypto::encrypt(User_db::IDENT_ID)}},
        [this, askedFrom](const QString& reply) { uyariSuccess(reply, askedFrom); },
        [this, askedFrom] { uyariError(askedFrom); });
}

void Uyari::uyariSuccess(const QString& reply, const QPointer<QObject>& askedFrom)
{
    if (ServiceReply::isStatus(reply, NO_RECORD)) {
        // Said only to a member still looking; the body stays empty, without the empty state.
        if (!askedFrom)
            return;
        NavigationEvent::send(this, NavigationId::LoaderOff);
        Dialogs::alert(Dialogs::WARNING_TITLE, NOT_FOUND, CLOSE);
        return;
    }
    // Any other reply is read even after the screen closed; the next opening empties it again.
    NavigationEvent::send(this, NavigationId::LoaderOff);
    Uyari_db::readWarnings(reply);
    if (!Uyari_db::list_ar.isEmpty())
        m_list->initialize();
    else
        m_empty->show(EMPTY_TEXT);
}

void Uyari::uyariError(const QPointer<QObject>& askedFrom)
{
    if (!askedFrom)
        return;
    NavigationEvent::send(this, NavigationId::LoaderOff);
    Dialogs::connectionFailed();
}
