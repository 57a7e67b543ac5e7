/*
 * Lists the topics of Tags_db as switch rows of one fixed height and passes a press on a row to
 * that row's statusChange.
 */
#include "screens/BildirimAyarlariList.h"
#include "data/Tags_db.h"
#include "screens/list/BildirimAyarlariListClip.h"
#include "settings/GeneralSettings.h"
#include "utils/ScreenFrame.h"

BildirimAyarlariList::BildirimAyarlariList() : ListView(QStringLiteral("BildirimAyarlariList"))
{
    titleBgHeight = ScreenFrame::TITLE_BAR_HEIGHT * GeneralSettings::scaleFactor;
    container->setY(titleBgHeight);
}

int BildirimAyarlariList::rowCount() const { return int(Tags_db::list_ar.size()); }

DisplayObject* BildirimAyarlariList::makeRow(int position)
{
    return new BildirimAyarlariListClip(position, screenWidth(), ROW_HEIGHT * GeneralSettings::scaleFactor);
}

qreal BildirimAyarlariList::estimatedPitch(int) const { return ROW_HEIGHT * GeneralSettings::scaleFactor; }

// A row's height does not depend on its content, so the estimate is also the drawn pitch.
qreal BildirimAyarlariList::drawnPitch(const DisplayObject*, int position) const { return estimatedPitch(position); }

qreal BildirimAyarlariList::fitContent(qreal rowsEnd)
{
    // A scrolling list once made is kept, so the filler is drawn for it even when the rows would
    // fit.
    if (scrollList() || rowsEnd > visibleHeight())
        drawFiller(rowsEnd, visibleHeight());
    return rowsEnd;
}

void BildirimAyarlariList::listLoader()
{
    showRows(0);
    if (scrollList() || containerHeight > visibleHeight())
        scrolListGuncelle();
}

void BildirimAyarlariList::clickBtn(DisplayObject* row, const QString&)
{
    static_cast<BildirimAyarlariListClip*>(row)->statusChange();
}
