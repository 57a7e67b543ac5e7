/*
 * Builds equally high rows from Tags_db and hands a press on a row to that row's statusChange.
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

void BildirimAyarlariList::listLoader()
{
    const qreal height = ROW_HEIGHT * GeneralSettings::scaleFactor;
    const int count = int(Tags_db::list_ar.size());
    for (int i = 0; i < count; ++i) {
        auto* row = new BildirimAyarlariListClip(i, screenWidth(), height);
        // Positions count from the container, which already starts at the bar's foot: at scale 0.5
        // the rows stand at 0, 55 and 110.
        row->setPos(0, i * height);
        addRow(row);
        row->initialize();
    }
    containerHeight = count * height;
    // A scrolling list that already exists is updated even when the rows now fit.
    if (scrollList() || containerHeight > visibleHeight()) {
        drawFiller(containerHeight, visibleHeight());
        scrolListGuncelle();
    }
}

void BildirimAyarlariList::clickBtn(DisplayObject* row, const QString&)
{
    // The unchecked cast relies on listLoader adding no other row type.
    static_cast<BildirimAyarlariListClip*>(row)->statusChange();
}
