#include "screens/SSSOku.h"
#include "component/ReplyBar/ReplyBar.h"
#include "crypto/Crypto.h"
#include "data/SSS_db.h"
#include "data/User_db.h"
#include "events/NavigationEvent.h"
#include "events/NavigationId.h"
#include "net/service/PhpData.h"
#include "net/service/ServiceReply.h"
#include "objects/Spinner.h"
#include "platform/display/Stage.h"
#include "screens/SSSOkuList.h"
#include "utils/Dialogs.h"
#include "utils/ScreenFrame.h"

SSSOku::SSSOku() : ServiceScreen(QStringLiteral("SSSOku")) {}

SSSOku::~SSSOku() = default;

void SSSOku::addedToStage()
{
    drawGame();
}

void SSSOku::drawGame()
{
    graphics().fillRect(QRectF(QPointF(0, 0), Stage::current()->size()), Qt::white);
    m_list = new SSSOkuList();
    m_list->setVisible(false);
    addChild(m_list);
    ScreenFrame::titleBar(this, QStringLiteral("Forum"), [this] { backClick(); });
    m_bar = new ReplyBar([this] { mesajGonder(); });
    m_bar->hideBar();
    addChild(m_bar);
    m_spinner = new Spinner(this, Spinner::belowTitleBar());
}

void SSSOku::setInputsVisible(bool visible) { m_bar->setInputVisible(visible); }

void SSSOku::initialize()
{
    opening().renew();
    m_topicId = SSS_db::selectedId();
    SSSReadService();
    Screen::initialize();
}

void SSSOku::disposeTemporarily()
{
    opening().end();
    // A load dropped by closing would leave its spinner turning in the hidden screen.
    m_spinner->hide();
    m_list->disposeTemporarily();
    Screen::disposeTemporarily();
}

void SSSOku::SSSReadService()
{
    // The input keeps its visibility: hidden at an opening, shown at a reload after an answer.
    m_bar->hideBar();
    m_spinner->show();
    // This opening's: a late thread would show another topic's answers. One opening has one load
    // out at a time (an answer reloads only once the thread it answers has come).
    PhpData::request(
        opening().receiver(),
        {{QStringLiteral("do"), QStringLiteral("forumread")}, {QStringLiteral("msgid"), Crypto::encrypt(m_topicId)}},
        [this](const QString& reply) {
            SSS_db::readThread(reply);
            m_spinner->hide();
            updateData();
        },
        [this] {
            NavigationEvent::send(this, NavigationId::LoaderOff);
            m_spinner->hide();
            Dialogs::connectionFailed();
        });
}

void SSSOku::updateData()
{
    m_bar->setPlaceholder();
    showInputs();
    m_bar->showBar();
    m_list->initialize();
}

void SSSOku::mesajGonder()
{
    if (!m_bar->hasReply()) {
        Dialogs::alert(Dialogs::INFO_TITLE, ReplyBar::TOO_SHORT, Dialogs::OK);
        return;
    }
    const QPointer<QObject> sentFrom = opening().current();
    const PhpData::Pairs pairs = {
        {QStringLiteral("do"), QStringLiteral("sendtoforum")},
        {QStringLiteral("sdr"), Crypto::encrypt(User_db::IDENT_ID)},
        {QStringLiteral("sdrn"), Crypto::encrypt(User_db::NAME)},
        {QStringLiteral("title"), QString()},
        {QStringLiteral("msg"), Crypto::encrypt(m_bar->postedText())},
        {QStringLiteral("replyid"), Crypto::encrypt(m_topicId)},
    };
    // The answer belongs to the login: a reply that comes after the thread was left shows its
    // message and nothing more (no input over the screen now shown, no reload).
    waitRequest(
        login(), Dialogs::SENDING_MESSAGE, pairs,
        [this, sentFrom](const QString& reply) {
            const bool sent = ServiceReply::isStatus(reply, QStringLiteral("r=s"));
            if (sent)
                Dialogs::alert(Dialogs::SENT_TITLE, SENT, Dialogs::CLOSE);
            else
                Dialogs::alert(Dialogs::WARNING_TITLE, SEND_FAILED, Dialogs::OK);
            if (!sentFrom)
                return AfterReply::KeepInputsHidden;
            if (sent) {
                m_bar->setText(ReplyBar::PLACEHOLDER);
                // Without waiting for the dialog: the answer shows once it is approved.
                SSSReadService();
            } else {
                m_spinner->hide();
            }
            return AfterReply::ShowInputs;
        },
        [this, sentFrom] {
            if (sentFrom)
                m_spinner->hide();
        });
}
