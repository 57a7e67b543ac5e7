#include "screens/Anket.h"
#include "data/Anket_db.h"
#include "data/Menu_db.h"
#include "data/User_db.h"
#include "events/NavigationEvent.h"
#include "events/NavigationId.h"
#include "net/service/PhpData.h"
#include "objects/EmptyState.h"
#include "objects/Spinner.h"
#include "platform/display/Asset.h"
#include "platform/display/DataEvent.h"
#include "platform/display/Stage.h"
#include "platform/display/TextLabel.h"
#include "screens/AnketList.h"
#include "settings/GeneralSettings.h"
#include "utils/Dialogs.h"
#include "utils/ScreenFrame.h"

Anket::Anket() : ServiceScreen(QStringLiteral("Anket")) {}

Anket::~Anket() = default;

void Anket::addedToStage()
{
    drawGame();
}

void Anket::drawGame()
{
    const auto scaled = GeneralSettings::scaled;
    const qreal bar = scaled(ScreenFrame::TITLE_BAR_HEIGHT);
    graphics().fillRect(QRectF(QPointF(0, 0), Stage::current()->size()), Qt::white);

    m_list = new AnketList();
    addChild(m_list);
    m_list->disposeTemporarily();
    m_list->addEventListener(DataEvent::DATA, [this](Event&) { NavigationEvent::send(this, NavigationId::AnketOkuStart); });

    ScreenFrame::titleBar(this, TITLE, [this] { backClick(); });
    load_mc = new Spinner(this, Spinner::belowTitleBar());
    // This page keeps its empty state nearer the bar than other lists, and its text further
    // from the icon.
    empty_mc = new EmptyState(this, bar + scaled(100));
    empty_mc->alert_txt->setY(empty_mc->alertIcon->y() + empty_mc->alertIcon->height() + scaled(40));
}

void Anket::initialize()
{
    Screen::initialize();
    anketService();
}

void Anket::disposeTemporarily()
{
    // A spinner under a hidden screen would go on turning for nobody.
    load_mc->hide();
    m_list->disposeTemporarily();
    Screen::disposeTemporarily();
}

void Anket::anketService()
{
    // A reply that came after the screen was hidden rebuilt the list: it waits for the new one.
    m_list->disposeTemporarily();
    empty_mc->hide();
    load_mc->show();
    // The member's: a reply of this login is applied whenever it comes, hidden screen or not, and
    // the last one decides the list and the surveys badge; none reaches the next member.
    PhpData::request(
        login().receiver(), {{QStringLiteral("do"), QStringLiteral("surveylist")}, {QStringLiteral("identid"), User_db::IDENT_ID}},
        [this](const QString& reply) { listLoaded(reply); },
        [this] {
            load_mc->hide();
            Dialogs::connectionFailed();
        });
}

void Anket::listLoaded(const QString& reply)
{
    Anket_db::readSurveyList(reply);
    load_mc->hide();
    const qsizetype count = Anket_db::list_ar.size();
    if (count > 0) {
        m_list->initialize();
    } else {
        // A list built for an earlier reply must not show through under the empty state.
        m_list->disposeTemporarily();
        empty_mc->show(EMPTY_TEXT);
    }
    Menu_db::setCount(Menu_db::ANKET, double(count));
    Anket_db::list_refresh = false;
}
