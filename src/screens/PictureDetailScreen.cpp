#include "screens/PictureDetailScreen.h"
#include "component/ScrollList/PictureDetailList.h"
#include "platform/display/Stage.h"
#include "utils/ScreenFrame.h"

PictureDetailScreen::PictureDetailScreen(const QString& name, const QString& title)
    : ServiceScreen(name), m_title(title)
{
}

void PictureDetailScreen::setBodyList(PictureDetailList* list)
{
    m_list = list;
    addChild(m_list);
    m_list->disposeTemporarily();
}

void PictureDetailScreen::addedToStage()
{
    graphics().fillRect(QRectF(QPointF(0, 0), Stage::current()->size()), Qt::white);
    ScreenFrame::titleBar(this, m_title, [this] { backClick(); });
}

void PictureDetailScreen::initialize()
{
    opening().renew();
    // The body of an earlier opening goes first: nothing of it, its picture included, may reach
    // this opening.
    m_list->clearBody();
    const bool held = takeRecord();
    Screen::initialize();
    if (!held)
        return;

    // This opening's: the answer speaks of the record copied when it began, so once the detail is
    // closed (or opened for another record) there is no body to build and nothing to write back,
    // and it is dropped, failure included.
    PhpData::request(
        opening().receiver(), statusRequest(),
        [this](const QString& reply) {
            readStatus(reply);
            buildBody();
        },
        [this] { buildBody(); });
}

void PictureDetailScreen::disposeTemporarily()
{
    opening().end();
    Screen::disposeTemporarily();
    m_list->disposeTemporarily();
}
