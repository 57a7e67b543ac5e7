#include "screens/Inbox.h"
#include "crypto/Crypto.h"
#include "data/Inbox_db.h"
#include "data/Menu_db.h"
#include "data/User_db.h"
#include "events/NavigationEvent.h"
#include "events/NavigationId.h"
#include "objects/EmptyState.h"
#include "objects/Spinner.h"
#include "platform/display/Asset.h"
#include "platform/display/DataEvent.h"
#include "platform/display/Stage.h"
#include "platform/display/TextLabel.h"
#include "screens/InboxList.h"
#include "settings/ColorSettings.h"
#include "settings/FontSettings.h"
#include "settings/GeneralSettings.h"
#include "utils/Dialogs.h"
#include "utils/ScreenFrame.h"

Inbox::Inbox() : ServiceScreen(QStringLiteral("Inbox")) {}

Inbox::~Inbox() = default;

void Inbox::addedToStage()
{
    const qreal s = GeneralSettings::scaleFactor;
    const QSizeF screen = Stage::current()->size();
    const qreal bar = ScreenFrame::TITLE_BAR_HEIGHT * s;
    graphics().fillRect(QRectF(QPointF(0, 0), screen), Qt::white);

    m_list = new InboxList();
    addChild(m_list);
    m_list->disposeTemporarily();
    m_list->addEventListener(DataEvent::DATA, [this](Event&) {
        NavigationEvent::send(this, NavigationId::InboxReadStart);
    });

    ScreenFrame::titleBar(this, QString(), [this] { backClick(); });
    m_title = static_cast<TextLabel*>(childByName(QStringLiteral("title_txt")));
    auto* icon = new Asset(QStringLiteral("newIcon"));
    icon->setTapEnabled(false);
    icon->setScale(s);
    icon->setTint(ColorSettings::navigation_bar_text);
    icon->setPos(screen.width() - 20 * s - icon->width(), (bar - icon->height()) / 2);
    auto* hit = new DisplayObject(QStringLiteral("new_btn"));
    const qreal hitWidth = icon->width() + 70 * s;
    hit->graphics().fillRect(QRectF(0, 0, hitWidth, bar), Qt::black, 0.0);
    hit->setX(screen.width() - hitWidth);
    hit->onTap([this] { NavigationEvent::send(this, NavigationId::YeniMesajGonder); });
    addChild(hit);
    addChild(icon);

    m_spinner = new Spinner(this, Spinner::belowTitleBar());
    m_empty = new EmptyState(this, Spinner::belowTitleBar());
    m_yeni = ScreenFrame::button(this, QStringLiteral("yeni_btn"), QRectF(20 * s, 0, screen.width() - 40 * s, 90 * s),
                                 ColorSettings::button_blue, QStringLiteral("İlk Mesajınızı Yazınız"),
                                 FontSettings::textSize(28));
    m_yeni->onTap([this] { NavigationEvent::send(this, NavigationId::YeniMesajGonder); });
    m_yeni->setVisible(false);
}

void Inbox::initialize()
{
    opening().renew();
    showEmpty(false);
    m_title->setText(Inbox_db::new_ar.value(Inbox_db::kime_selected).name);
    inboxService();
    Screen::initialize();
}

void Inbox::disposeTemporarily()
{
    // A hidden screen's spinner would go on turning; the next opening shows it again.
    if (m_spinner)
        m_spinner->hide();
    showEmpty(false);
    opening().end();
    Screen::disposeTemporarily();
}

void Inbox::showEmpty(bool shown)
{
    if (shown) {
        m_empty->show(EMPTY_TEXT);
        m_yeni->setY(m_empty->bottom() + 40 * GeneralSettings::scaleFactor);
    } else {
        m_empty->hide();
    }
    m_yeni->setVisible(shown);
}

void Inbox::inboxService()
{
    m_spinner->show();
    m_list->disposeTemporarily();
    // This opening's: a reply of an earlier one would put another office's messages under this
    // title, and one after a logout would set the next member's badge.
    PhpData::request(
        opening().receiver(),
        {{QStringLiteral("do"), QStringLiteral("inbox")},
         {QStringLiteral("identid"), Crypto::encrypt(User_db::IDENT_ID)},
         {QStringLiteral("inbox"), Inbox_db::kime_id}},
        [this](const QString& reply) { phpSuccess(reply); },
        [this] {
            m_spinner->hide();
            Dialogs::connectionFailed();
        });
}

void Inbox::phpSuccess(const QString& reply)
{
    Inbox_db::readConversations(reply, User_db::IDENT_ID);
    m_spinner->hide();
    if (Inbox_db::list_ar.isEmpty())
        showEmpty(true);
    else
        m_list->initialize();
    Menu_db::setCount(Menu_db::INBOX, Inbox_db::markOpened(Inbox_db::kime_id));
}
