/*
 * Shows the forum's topics and leads on to a thread or to the form for a new topic. A reply is
 * read into SSS_db, and whether list_ar then holds anything decides between the rows and the empty
 * state. Both outcomes place and show the same button, which stays hidden from the start of an
 * opening until one of them is reached.
 */
#include "screens/SSS.h"
#include "data/SSS_db.h"
#include "data/User_db.h"
#include "events/NavigationEvent.h"
#include "events/NavigationId.h"
#include "net/service/ForumClient.h"
#include "objects/EmptyState.h"
#include "platform/display/DataEvent.h"
#include "platform/display/Stage.h"
#include "screens/SSSList.h"
#include "settings/ColorSettings.h"
#include "settings/FontSettings.h"
#include "settings/GeneralSettings.h"
#include "utils/ScreenFrame.h"

namespace {
const auto scaled = GeneralSettings::scaled;
constexpr qreal BUTTON_HEIGHT = 90;
constexpr qreal BUTTON_MARGIN = 20;        // from the bottom of the screen, with topics
constexpr qreal BUTTON_UNDER_TEXT = 100;   // below the empty state's text, without
}  // namespace

// This opening's: the topics are fetched anew at every opening, and a reply of an earlier one
// would replace the newer list.
SSS::SSS()
    : FetchedListScreen(QStringLiteral("SSS"), QStringLiteral("Forum"), EMPTY_TEXT, new SSSList(),
                        {.fetch = Options::Fetch::EveryOpening,
                         .failure = Options::Failure::Always,
                         .owner = RequestOwner::Life::Opening})
{
    // The event's content is not used here; the thread screen takes its topic from
    // SSS_db::selectedId() when it opens.
    listView()->addEventListener(DataEvent::DATA,
                                 [this](Event&) { NavigationEvent::send(this, NavigationId::SSSOkuStart); });
}

SSS::~SSS() = default;

// The cast holds because the constructor hands the base an SSSList.
SSSList* SSS::list() const { return static_cast<SSSList*>(listView()); }

void SSS::addedToStage()
{
    FetchedListScreen::addedToStage();
    const QSizeF screen = Stage::current()->size();
    // Built with its top at 0 as a placeholder; showRows or showEmpty sets the real place before
    // showing it.
    yeni_btn = ScreenFrame::button(this, QStringLiteral("yeni_btn"),
                                   QRectF(scaled(20), 0, screen.width() - scaled(40), scaled(BUTTON_HEIGHT)),
                                   ColorSettings::button_blue, QStringLiteral("Yeni Bir Konu Başlatın"),
                                   FontSettings::textSize(28));
    yeni_btn->onTap([this] { NavigationEvent::send(this, NavigationId::ForumYeniKonuStart); });
    yeni_btn->setVisible(false);
}

void SSS::initialize()
{
    // The button still stands where the last result put it, so it is hidden before the base opens
    // the screen. It must exist by now, which means addedToStage has to come first.
    yeni_btn->setVisible(false);
    FetchedListScreen::initialize();
}

void SSS::disposeTemporarily()
{
    if (yeni_btn)   // built at the first showing
        yeni_btn->setVisible(false);
    FetchedListScreen::disposeTemporarily();
}

PhpData::Pairs SSS::request() const { return ForumClient::topics(User_db::IDENT_ID); }

bool SSS::readReply(const QString& reply)
{
    SSS_db::readTopics(reply);
    return !SSS_db::list_ar.isEmpty();
}

void SSS::showRows()
{
    list()->initialize();
    // On a screen 1000 high at scale 1 the top is 1000 - (20 + 90) = 890. These 110 fit into the
    // band of 130 that SSSList keeps free, leaving 20 above the button.
    yeni_btn->setY(Stage::current()->size().height() - scaled(BUTTON_MARGIN + BUTTON_HEIGHT));
    yeni_btn->setVisible(true);
}

void SSS::showEmpty()
{
    // The base goes first, since the button is placed from the lower edge of the empty state.
    FetchedListScreen::showEmpty();
    yeni_btn->setY(empty_mc->bottom() + scaled(BUTTON_UNDER_TEXT));
    yeni_btn->setVisible(true);
}
