/*
 * Stacks rows of differing heights from Bildirim_db and passes a tap on one to its sendUrl.
 */
#include "screens/BildirimList.h"
#include "data/Bildirim_db.h"
#include "screens/list/BildirimListClip.h"
#include "settings/GeneralSettings.h"
#include "utils/ScreenFrame.h"

BildirimList::BildirimList() : ListView(QStringLiteral("BildirimList"))
{
    titleBgHeight = ScreenFrame::TITLE_BAR_HEIGHT * GeneralSettings::scaleFactor;
    container->setY(titleBgHeight);
}

void BildirimList::listLoader()
{
    const qreal margin = MARGIN * GeneralSettings::scaleFactor;
    const qreal width = screenWidth() - 2 * margin;
    qreal top = margin;
    for (int i = 0; i < Bildirim_db::list_ar.size(); ++i) {
        auto* row = new BildirimListClip(i, width);
        addRow(row);   // the row draws itself here, so its height is known after
        row->setPos(margin, top);
        row->initialize();
        // With a margin of 20 and rows 100 and 60 high, the rows start at 20 and 140, and top ends
        // at 220.
        top += row->rowHeight() + margin;
    }
    // top already counts one margin below the last row, so the filler reaches two margins past it,
    // 240 in that example.
    drawFiller(top + margin, visibleHeight());
    finishBuild();
}

void BildirimList::clickBtn(DisplayObject* row, const QString&) { static_cast<BildirimListClip*>(row)->sendUrl(); }
