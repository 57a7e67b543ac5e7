#include "screens/Bildirim.h"
#include "data/Bildirim_db.h"
#include "data/Menu_db.h"
#include "data/User_db.h"
#include "events/NavigationEvent.h"
#include "events/NavigationId.h"
#include "net/service/NotificationsClient.h"
#include "platform/display/Asset.h"
#include "platform/display/Stage.h"
#include "screens/BildirimList.h"
#include "settings/ColorSettings.h"
#include "settings/GeneralSettings.h"
#include "utils/ScreenFrame.h"

namespace {
// The tile's badge: how many of the notices are new.
double badge()
{
    const qsizetype index = Menu_db::indexOf(Menu_db::BILDIRIM);
    return index < 0 ? 0 : Menu_db::list_ar.at(index).count;
}
}  // namespace

// The login's: a reply is read whenever it comes, also after the screen closed, but never after
// the member who asked has logged out; the list, the badge and the flag follow the last reply. A
// silent reload that fails leaves the held rows; a load the member waits for says so, and the
// next opening tries again with the spinner.
Bildirim::Bildirim()
    : FetchedListScreen(QStringLiteral("Bildirim"), QStringLiteral("Bildirimler"), EMPTY_TEXT, new BildirimList(),
                        {.fetch = Options::Fetch::EveryOpeningQuietly,
                         .failure = Options::Failure::WhileFlagSet,
                         .reloadFlag = &Bildirim_db::list_refresh,
                         .owner = RequestOwner::Life::Login})
{
}

Bildirim::~Bildirim() = default;

BildirimList* Bildirim::list() const { return static_cast<BildirimList*>(listView()); }

void Bildirim::drawTitleBarParts()
{
    const qreal s = GeneralSettings::scaleFactor;
    const QSizeF screen = Stage::current()->size();
    const qreal bar = ScreenFrame::TITLE_BAR_HEIGHT * s;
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
}

PhpData::Pairs Bildirim::request() const
{
    return NotificationsClient::notifications(User_db::IDENT_ID, User_db::GROUP);
}

bool Bildirim::readReply(const QString& reply)
{
    Bildirim_db::readNotifications(reply, badge());
    Menu_db::setCount(Menu_db::BILDIRIM, 0);
    return !Bildirim_db::list_ar.isEmpty();
}

void Bildirim::showRows() { list()->initialize(); }
