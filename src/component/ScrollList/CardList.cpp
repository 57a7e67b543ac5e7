/*
 * Turns card heights into the row pitches ListView stacks by, adding one scaled MARGIN to each
 * card.
 */
#include "component/ScrollList/CardList.h"
#include "settings/GeneralSettings.h"
#include "utils/ScreenFrame.h"

CardList::CardList(const QString& name) : ListView(name)
{
    titleBgHeight = ScreenFrame::TITLE_BAR_HEIGHT * GeneralSettings::scaleFactor;
    container->setY(titleBgHeight);
}

qreal CardList::cardWidth() const { return screenWidth() - 2 * MARGIN * GeneralSettings::scaleFactor; }

DisplayObject* CardList::makeRow(int position)
{
    DisplayObject* card = makeCard(position, cardWidth());
    card->setX(MARGIN * GeneralSettings::scaleFactor);
    return card;
}

qreal CardList::estimatedPitch(int position) const
{
    return estimatedCardHeight(position, cardWidth()) + MARGIN * GeneralSettings::scaleFactor;
}

qreal CardList::drawnPitch(const DisplayObject* row, int) const
{
    return cardHeight(row) + MARGIN * GeneralSettings::scaleFactor;
}

// rowsEnd already includes the gap under the last card. At scale 1, two cards of 100 end at 240,
// rowsEnd is 260 and the content 280; a shorter content is raised to the visible height.
qreal CardList::fitContent(qreal rowsEnd)
{
    const qreal content = rowsEnd + MARGIN * GeneralSettings::scaleFactor;
    drawFiller(content, visibleHeight());
    return qMax(content, visibleHeight());
}

void CardList::listLoader()
{
    // Must come first: it sets the containerHeight that scrolListGuncelle() hands on.
    showRows(MARGIN * GeneralSettings::scaleFactor);
    scrolListGuncelle();
}
