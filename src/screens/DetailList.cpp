/*
 * Holds a single body made by the subclass, sizes the painted area to it and forwards taps to it.
 */
#include "screens/DetailList.h"
#include "screens/list/DetailBody.h"
#include "settings/GeneralSettings.h"
#include "utils/ScreenFrame.h"

DetailList::DetailList(const QString& name) : ListView(name)
{
    placedByScreen = true;
    titleBgHeight = ScreenFrame::TITLE_BAR_HEIGHT * GeneralSettings::scaleFactor;
    setY(titleBgHeight);
    // The view itself is moved down by the bar's height, so an offset here would count twice.
    container->setY(0);
}

void DetailList::listLoader()
{
    const qreal s = GeneralSettings::scaleFactor;
    m_body = makeBody();
    m_body->setPos(20 * s, 20 * s);
    addRow(m_body);
    const qreal bottom = m_body->y() + m_body->contentBounds().bottom();
    // With 900 visible, a body ending at 500 paints 900 and one ending at 1300 paints 1300.
    const qreal painted = bottom < visibleHeight() ? visibleHeight() : bottom;
    drawFiller(painted, painted);
    finishBuild();
}

void DetailList::clickBtn(DisplayObject*, const QString& text)
{
    if (m_body)
        m_body->clickSend(text);
}
