/*
 * Supplies the list base with the calculator rows, their heights and the height of the scrolled
 * content, all taken from the current menu table.
 */
#include "screens/HesapMakinesiList.h"
#include "data/Hesap_db.h"
#include "screens/list/HesapMakinesiListClip.h"
#include "settings/GeneralSettings.h"
#include "utils/ScreenFrame.h"

HesapMakinesiList::HesapMakinesiList() : ListView(QStringLiteral("HesapMakinesiList"))
{
    titleBgHeight = ScreenFrame::TITLE_BAR_HEIGHT * GeneralSettings::scaleFactor;
    container->setY(titleBgHeight);
}

int HesapMakinesiList::rowCount() const { return int(Hesap_db::menu_ar.size()); }

DisplayObject* HesapMakinesiList::makeRow(int position)
{
    auto* row = new HesapMakinesiListClip(position);
    row->setX(20 * GeneralSettings::scaleFactor);
    return row;
}

qreal HesapMakinesiList::estimatedPitch(int position) const { return HesapMakinesiListClip::estimatedHeight(position); }

qreal HesapMakinesiList::drawnPitch(const DisplayObject* row, int) const
{
    return static_cast<const HesapMakinesiListClip*>(row)->rowHeight();
}

qreal HesapMakinesiList::fitContent(qreal rowsEnd)
{
    const qreal s = GeneralSettings::scaleFactor;
    // Short rows leave a filler that ends 100 above the foot of the visible list.
    const qreal rows = rowsEnd - 20 * s;
    // With scale 1, a screen of 1000 and a bar of 100, rows ending at 520 get a filler of 800, and
    // rows ending at 1220 get 1240.
    const qreal height = rows < screenHeight() - titleBgHeight ? screenHeight() - 200 * s : rows + 40 * s;
    container->graphics().clear();
    container->graphics().fillRect(QRectF(0, 0, screenWidth(), height), Qt::black, 0.0);
    // Rows just short of the visible height can outreach the filler: in that example an end at 870
    // beats 800, so the larger value counts.
    return qMax(height, rowsEnd);
}

void HesapMakinesiList::listLoader()
{
    // The same 20 that fitContent takes off rowsEnd; change both together.
    showRows(20 * GeneralSettings::scaleFactor);
    scrolListGuncelle();
}
