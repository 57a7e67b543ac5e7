#include "screens/SSS.h"
#include "crypto/Crypto.h"
#include "data/SSS_db.h"
#include "data/User_db.h"
#include "events/NavigationEvent.h"
#include "events/NavigationId.h"
#include "net/service/PhpData.h"
#include "objects/EmptyState.h"
#include "objects/Spinner.h"
#include "platform/display/DataEvent.h"
#include "platform/display/Stage.h"
#include "screens/SSSList.h"
#include "settings/ColorSettings.h"
#include "settings/FontSettings.h"
#include "settings/GeneralSettings.h"
#include "utils/Dialogs.h"
#include "utils/ScreenFrame.h"

namespace {
const auto scaled = GeneralSettings::scaled;
constexpr qreal BUTTON_HEIGHT = 90;
constexpr qreal BUTTON_MARGIN = 20;        // from the bottom of the screen, with topics
constexpr qreal BUTTON_UNDER_TEXT = 100;   // below the empty state's text, without
}  // namespace

SSS::SSS() : ServiceScreen(QStringLiteral("SSS")) {}

SSS::~SSS() = default;

void SSS::addedToStage()
{
    drawGame();
}

void SSS::drawGame()
{
    const QSizeF screen = Stage::current()->size();
    graphics().fillRect(QRectF(QPointF(0, 0), screen), Qt::white);

    m_list = new SSSList();
    m_list->setVisible(false);
    addChild(m_list);
    m_list->addEventListener(DataEvent::DATA, [this](Event&) { NavigationEvent::send(this, NavigationId::SSSOkuStart); });

    // The title bar lies over the list, so a row scrolled up passes under it.
    ScreenFrame::titleBar(this, QStringLiteral("Forum"), [this] { backClick(); });

    m_spinner = new Spinner(this, Spinner::belowTitleBar());
    m_empty = new EmptyState(this, Spinner::belowTitleBar());

    yeni_btn = ScreenFrame::button(this, QStringLiteral("yeni_btn"),
                                   QRectF(scaled(20), 0, screen.width() - scaled(40), scaled(BUTTON_HEIGHT)),
                                   ColorSettings::button_blue, QStringLiteral("Yeni Bir Konu Başlatın"),
                                   FontSettings::textSize(28));
    yeni_btn->onTap([this] { NavigationEvent::send(this, NavigationId::ForumYeniKonuStart); });
    yeni_btn->setVisible(false);
}

void SSS::initialize()
{
    opening().renew();
    yeni_btn->setVisible(false);
    m_empty->hide();
    forumService();
    Screen::initialize();
}

void SSS::disposeTemporarily()
{
    yeni_btn->setVisible(false);
    m_empty->hide();
    m_list->disposeTemporarily();
    // A load dropped by closing would leave its spinner turning in the hidden screen.
    m_spinner->hide();
    opening().end();
    Screen::disposeTemporarily();
}

void SSS::forumService()
{
    m_spinner->show();
    m_list->disposeTemporarily();
    // This opening's: the topics are fetched anew at every opening, and a reply of an earlier one
    // would replace the newer list.
    PhpData::request(
        opening().receiver(),
        {{QStringLiteral("do"), QStringLiteral("forum")}, {QStringLiteral("identid"), Crypto::encrypt(User_db::IDENT_ID)}},
        [this](const QString& reply) {
            SSS_db::readTopics(reply);
            m_spinner->hide();
            updateData();
        },
        [this] {
            m_spinner->hide();
            Dialogs::connectionFailed();
        });
}

void SSS::updateData()
{
    const qreal screenHeight = Stage::current()->size().height();
    if (SSS_db::list_ar.isEmpty()) {
        m_empty->show(EMPTY_TEXT);
        yeni_btn->setY(m_empty->bottom() + scaled(BUTTON_UNDER_TEXT));
    } else {
        m_list->initialize();
        yeni_btn->setY(screenHeight - scaled(BUTTON_MARGIN + BUTTON_HEIGHT));
    }
    yeni_btn->setVisible(true);
}
