#include "screens/DetailScreen.h"
#include "platform/display/Stage.h"
#include "screens/DetailList.h"
#include "utils/ScreenFrame.h"

DetailScreen::DetailScreen(const QString& name, const QString& title, DetailList* list)
    : Screen(name), m_title(title), m_list(list)
{
    // Added in the constructor, ahead of the bar that addedToStage adds, so the bar lies over the
    // list.
    addChild(m_list);
    m_list->disposeTemporarily();
}

void DetailScreen::addedToStage()
{
    graphics().fillRect(QRectF(QPointF(0, 0), Stage::current()->size()), Qt::white);
    ScreenFrame::titleBar(this, m_title, [this] { backClick(); });
}

void DetailScreen::initialize()
{
    m_list->initialize();
    Screen::initialize();
}
