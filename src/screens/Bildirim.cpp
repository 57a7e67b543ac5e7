#include "screens/Bildirim.h"
#include "crypto/Crypto.h"
#include "data/Bildirim_db.h"
#include "data/Menu_db.h"
#include "data/User_db.h"
#include "events/NavigationEvent.h"
#include "events/NavigationId.h"
#include "net/service/PhpData.h"
#include "objects/EmptyState.h"
#include "objects/Spinner.h"
#include "platform/display/Asset.h"
#include "platform/display/Stage.h"
#include "screens/BildirimList.h"
#include "settings/ColorSettings.h"
#include "settings/GeneralSettings.h"
#include "utils/Dialogs.h"
#include "utils/ScreenFrame.h"

namespace {
// The tile's badge: how many of the notices are new.
double badge()
{
    const qsizetype index = Menu_db::indexOf(Menu_db::BILDIRIM);
    return index < 0 ? 0 : Menu_db::list_ar.at(index).count;
}
}  // namespace

Bildirim::Bildirim() : ServiceScreen(QStringLiteral("Bildirim")) {}

Bildirim::~Bildirim() = default;

void Bildirim::addedToStage()
{
    drawGame();
}

void Bildirim::drawGame()
{
    const qreal s = GeneralSettings::scaleFactor;
    const QSizeF screen = Stage::current()->size();
    const qreal bar = ScreenFrame::TITLE_BAR_HEIGHT * s;
    graphics().fillRect(QRectF(QPointF(0, 0), screen), Qt::white);

    // Under the title bar, which the rows scroll beneath.
    m_list = new BildirimList();
    m_list->setVisible(false);
    addChild(m_list);

    ScreenFrame::titleBar(this, QStringLiteral("Bildirimler"), [this] { backClick(); });
    auto* settings = new Asset(QStringLiteral("ayarlarIcon"), QStringLiteral("ayarlarIcon"));
    settings->setTapEnabled(false);
    settings->setScale(s);
    settings->setTint(ColorSettings::navigation_bar_text);
    settings->setPos(screen.width() - 30 * s - settings->width(), (bar - settings->height()) / 2);
    auto* settingsArea = new DisplayObject(QStringLiteral("ayarlar_btn"));
    settingsArea->graphics().fillRect(QRectF(0, 0, settings->width() + 60 * s, bar), Qt::black, 0.0);
    settingsArea->setX(settings->x() - 30 * s);
    settingsArea->onTap([this] { NavigationEvent::send(this, NavigationId::BildirimAyarStart); });
    addChild(settingsArea);
    addChild(settings);

    m_spinner = new Spinner(this, Spinner::belowTitleBar());
    m_empty = new EmptyState(this, Spinner::belowTitleBar());
}

void Bildirim::initialize()
{
    if (Bildirim_db::list_refresh) {
        // The rows of an earlier load stay under the spinner until the reply replaces them.
        m_empty->hide();
        m_spinner->show();
        notificationService();
    } else {
        notificationService();
        m_list->initialize();
    }
    setVisible(true);
}

void Bildirim::notificationService()
{
    // The login's: a reply is read whenever it comes, also after the screen closed, but never
    // after the member who asked has logged out.
    PhpData::request(
        login().receiver(),
        {{QStringLiteral("do"), Crypto::encrypt(QStringLiteral("notification"))},
         {QStringLiteral("identid"), Crypto::encrypt(User_db::IDENT_ID)},
         {QStringLiteral("group"), Crypto::encrypt(User_db::GROUP)}},
        [this](const QString& reply) { notificationSuccess(reply); }, [this] { notificationError(); });
}

// Read whenever it comes, also after the screen closed: the list, the badge and the flag follow
// the last reply.
void Bildirim::notificationSuccess(const QString& reply)
{
    m_spinner->hide();
    Bildirim_db::readNotifications(reply, badge());
    if (!Bildirim_db::list_ar.isEmpty()) {
        m_empty->hide();
        m_list->initialize();
    } else {
        m_list->initialize();   // no rows stay beneath the empty state
        m_empty->show(EMPTY_TEXT);
    }
    Menu_db::setCount(Menu_db::BILDIRIM, 0);
    Bildirim_db::list_refresh = false;
}

// A silent reload that fails leaves the held rows; a load the member waits for says so, and the
// next opening tries again with the spinner.
void Bildirim::notificationError()
{
    if (!Bildirim_db::list_refresh)
        return;
    m_spinner->hide();
    Dialogs::connectionFailed();
}
