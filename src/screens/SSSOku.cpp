/*
 * Shows one forum thread and posts answers to it. The topic's id is copied at opening, and both
 * the fetch and the answer use that copy, so an answer goes to the topic on display.
 */
#include "screens/SSSOku.h"
#include "data/SSS_db.h"
#include "data/User_db.h"
#include "net/service/ForumClient.h"
#include "platform/display/Stage.h"
#include "screens/SSSOkuList.h"
#include "utils/ScreenFrame.h"

SSSOku::SSSOku() : ThreadScreen(QStringLiteral("SSSOku"), {ForumClient::SENT, SENT, SEND_FAILED}) {}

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
    // Added before the title bar and the reply bar, so that rows scrolled past the view's edges
    // pass beneath them.
    addChild(m_list);
    ScreenFrame::titleBar(this, QStringLiteral("Forum"), [this] { backClick(); });
    addReplyBar();
}

void SSSOku::opened() { m_topicId = SSS_db::selectedId(); }

void SSSOku::disposeTemporarily()
{
    m_list->disposeTemporarily();
    ThreadScreen::disposeTemporarily();
}

PhpData::Pairs SSSOku::threadRequest() const { return ForumClient::thread(m_topicId); }

void SSSOku::fillThread(const QString& reply)
{
    // The list reads its entries straight from SSS_db, so the reply has to be stored before the
    // list is built.
    SSS_db::readThread(reply);
    m_list->initialize();
}

PhpData::Pairs SSSOku::answerRequest(const QString& answer) const
{
    return ForumClient::answer(User_db::IDENT_ID, User_db::NAME, answer, m_topicId);
}
