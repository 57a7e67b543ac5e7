/*
 * Stacks picture cards with one scaled GAP in each pitch, and sizes the tap area and scroll height
 * around them in fitContent().
 */
#include "component/ScrollList/PictureCardList.h"
#include "settings/GeneralSettings.h"
#include "utils/ScreenFrame.h"

namespace {
constexpr qreal GAP = 20;   // design pixels: above the first card, between cards, at the sides
}

PictureCardList::PictureCardList(const QString& name, qreal footMargin) : ListView(name)
{
    titleBgHeight = ScreenFrame::TITLE_BAR_HEIGHT * GeneralSettings::scaleFactor;
    // Used unscaled; visibleHeight() subtracts it, which ends the view above the foot.
    titleBottomHeight = footMargin;
    container->setY(titleBgHeight);
}

DisplayObject* PictureCardList::makeRow(int position)
{
    DisplayObject* card = makeCard(position);
    card->setX(GAP * GeneralSettings::scaleFactor);
    return card;
}

qreal PictureCardList::estimatedPitch(int position) const
{
    return estimatedCardHeight(position) + GAP * GeneralSettings::scaleFactor;
}

qreal PictureCardList::drawnPitch(const DisplayObject* row, int) const
{
    return row->height() + GAP * GeneralSettings::scaleFactor;
}

qreal PictureCardList::fitContent(qreal rowsEnd)
{
    const qreal s = GeneralSettings::scaleFactor;
    // Takes off the gap that the last pitch carries; an empty list has no such gap and counts as
    // 0.
    const qreal cardsBottom = rowCount() == 0 ? 0 : rowsEnd - GAP * s;
    // The cards' extent, from the first card's top to the last card's foot.
    const qreal extent = cardsBottom - GAP * s;
    const qreal visible = visibleHeight();
    // Passing 0 forces the minimum height. At scale 1 with 800 visible, an extent of 780 gives a
    // filler of 760, though 780 + 40 would exceed the view; an extent of 1000 gives 1040.
    drawFiller(extent < visible ? 0 : extent + 40 * s, visible - 40 * s);
    return qMax(container->graphics().bounds().bottom(), cardsBottom);
}

void PictureCardList::listLoader()
{
    showRows(GAP * GeneralSettings::scaleFactor);
    scrolListGuncelle();
}
