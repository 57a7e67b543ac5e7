/*
 * Loads one office's messages at each opening and shows them as rows, or as an empty state with a
 * button for writing the first one. The base screen does the fetching and uses the hooks here:
 * request() builds the query, readReply() stores the reply in Inbox_db and tells whether there is
 * anything to list, and showRows() or showEmpty() draws the outcome. Inbox_db::kime_id and
 * kime_selected choose the office, so both have to be set before initialize() runs.
 */
#include "screens/Inbox.h"
#include "data/Inbox_db.h"
#include "data/Menu_db.h"
#include "data/User_db.h"
#include "events/NavigationEvent.h"
#include "events/NavigationId.h"
#include "net/service/MessagesClient.h"
#include "objects/EmptyState.h"
#include "platform/display/Asset.h"
#include "platform/display/DataEvent.h"
#include "platform/display/Stage.h"
#include "platform/display/TextLabel.h"
#include "screens/InboxList.h"
#include "settings/ColorSettings.h"
#include "settings/FontSettings.h"
#include "settings/GeneralSettings.h"
#include "utils/ScreenFrame.h"

// This opening's: a reply of an earlier one would put another office's messages under this title,
// and one after a logout would set the next member's badge.
Inbox::Inbox()
    : FetchedListScreen(QStringLiteral("Inbox"), QString(), EMPTY_TEXT, new InboxList(),
                        {.fetch = Options::Fetch::EveryOpening,
                         .failure = Options::Failure::Always,
                         .owner = RequestOwner::Life::Opening})
{
    // The event's own data is not read: the thread screen finds its row through
    // Inbox_db::list_selected.
    listView()->addEventListener(DataEvent::DATA,
                                 [this](Event&) { NavigationEvent::send(this, NavigationId::InboxReadStart); });
}

Inbox::~Inbox() = default;

InboxList* Inbox::list() const { return static_cast<InboxList*>(listView()); }

void Inbox::addedToStage()
{
    FetchedListScreen::addedToStage();
    const qreal s = GeneralSettings::scaleFactor;
    const QSizeF screen = Stage::current()->size();
    // The zero top is provisional: showEmpty() places the button once the empty text's lower edge
    // is known.
    m_yeni = ScreenFrame::button(this, QStringLiteral("yeni_btn"), QRectF(20 * s, 0, screen.width() - 40 * s, 90 * s),
                                 ColorSettings::button_blue, QStringLiteral("İlk Mesajınızı Yazınız"),
                                 FontSettings::textSize(28));
    m_yeni->onTap([this] { NavigationEvent::send(this, NavigationId::YeniMesajGonder); });
    m_yeni->setVisible(false);
}

void Inbox::drawTitleBarParts()
{
    const qreal s = GeneralSettings::scaleFactor;
    const QSizeF screen = Stage::current()->size();
    const qreal bar = ScreenFrame::TITLE_BAR_HEIGHT * s;
    // initialize() writes the office's name into this label, so the title must already be a child
    // under this name.
    m_title = static_cast<TextLabel*>(childByName(QStringLiteral("title_txt")));
    auto* icon = new Asset(QStringLiteral("newIcon"));
    // The icon lies over the tap area and takes no taps itself, so that they reach the wider area.
    icon->setTapEnabled(false);
    icon->setScale(s);
    icon->setTint(ColorSettings::navigation_bar_text);
    icon->setPos(screen.width() - 20 * s - icon->width(), (bar - icon->height()) / 2);
    auto* hit = new DisplayObject(QStringLiteral("new_btn"));
    // With a scale of 1, a screen 640 wide and an icon 40 wide, the icon starts at 580 and the
    // area at 530, so it reaches 50 to the icon's left and 20 to its right, up to the screen's
    // edge.
    const qreal hitWidth = icon->width() + 70 * s;
    hit->graphics().fillRect(QRectF(0, 0, hitWidth, bar), Qt::black, 0.0);
    hit->setX(screen.width() - hitWidth);
    hit->onTap([this] { NavigationEvent::send(this, NavigationId::YeniMesajGonder); });
    addChild(hit);
    addChild(icon);
}

void Inbox::initialize()
{
    m_yeni->setVisible(false);
    // An index outside the contacts gives a default contact, and so its default name, rather than
    // a failed lookup.
    m_title->setText(Inbox_db::new_ar.value(Inbox_db::kime_selected).name);
    FetchedListScreen::initialize();
}

void Inbox::disposeTemporarily()
{
    if (m_yeni)   // built at the first showing
        m_yeni->setVisible(false);
    FetchedListScreen::disposeTemporarily();
}

PhpData::Pairs Inbox::request() const { return MessagesClient::conversations(User_db::IDENT_ID, Inbox_db::kime_id); }

bool Inbox::readReply(const QString& reply)
{
    Inbox_db::readConversations(reply, User_db::IDENT_ID);
    // The reply has to be read first, as the badge takes the count that markOpened() returns for
    // the records.
    Menu_db::setCount(Menu_db::INBOX, Inbox_db::markOpened(Inbox_db::kime_id));
    return !Inbox_db::list_ar.isEmpty();
}

void Inbox::showRows() { list()->initialize(); }

void Inbox::showEmpty()
{
    // The base goes first: the button's place is measured from the empty state's lower edge.
    FetchedListScreen::showEmpty();
    m_yeni->setY(empty_mc->bottom() + 40 * GeneralSettings::scaleFactor);
    m_yeni->setVisible(true);
}
