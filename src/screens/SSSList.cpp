/*
 * Supplies the scrolling list with topic rows drawn from SSS_db, whose list_ar must be filled
 * before the list is initialized. All rows have one height, so a row's place follows from its
 * position without drawing it.
 */
#include "screens/SSSList.h"
#include "data/SSS_db.h"
#include "screens/list/SSSListClip.h"
#include "settings/GeneralSettings.h"
#include "utils/ScreenFrame.h"

namespace {
constexpr qreal BUTTON_BAND = 130;   // below the list: the new-topic button and its margin
constexpr qreal TOP_MARGIN = 20;
}

SSSList::SSSList() : ListView(QStringLiteral("SSSList"))
{
    titleBgHeight = GeneralSettings::scaled(ScreenFrame::TITLE_BAR_HEIGHT);
    titleBottomHeight = GeneralSettings::scaled(BUTTON_BAND);
    container->setY(titleBgHeight);
}

int SSSList::rowCount() const { return int(SSS_db::list_ar.size()); }

DisplayObject* SSSList::makeRow(int position)
{
    const qreal s = GeneralSettings::scaleFactor;
    // The 40 taken off the width are the margins of 20 on both sides.
    auto* row = new SSSListClip(position, screenWidth() - 40 * s, SSSListClip::ROW_HEIGHT * s);
    row->setX(20 * s);
    return row;
}

qreal SSSList::estimatedPitch(int) const
{
    return (SSSListClip::ROW_HEIGHT + SSSListClip::ROW_GAP) * GeneralSettings::scaleFactor;
}

// The drawn row is not measured: its pitch is the estimate, so drawing it shifts nothing below.
qreal SSSList::drawnPitch(const DisplayObject*, int position) const { return estimatedPitch(position); }

qreal SSSList::fitContent(qreal rowsEnd)
{
    // Drags that start below short content still move the list.
    const qreal rowsBottom = rowCount() == 0 ? 0 : rowsEnd - SSSListClip::ROW_GAP * GeneralSettings::scaleFactor;
    // rowsEnd counts the gap after the last row, which rowsBottom leaves out. The result takes in
    // the filler's lower edge as well, so short content still fills the view.
    drawFiller(rowsBottom, screenHeight() - 200 * GeneralSettings::scaleFactor);
    return qMax(rowsBottom, container->graphics().bounds().bottom());
}

void SSSList::listLoader()
{
    showRows(TOP_MARGIN * GeneralSettings::scaleFactor);
    scrolListGuncelle();
}
