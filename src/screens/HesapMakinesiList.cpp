/*
 * Walks Hesap_db::menu_ar and stacks one row per entry, asking a row for its height only after it
 * was added and initialized, since that height sets where the next one starts.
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

void HesapMakinesiList::listLoader()
{
    const qreal s = GeneralSettings::scaleFactor;
    qreal y = 20 * s;
    for (int i = 0; i < Hesap_db::menu_ar.size(); ++i) {
        auto* row = new HesapMakinesiListClip(i);
        row->setPos(20 * s, y);
        addRow(row);
        row->initialize();
        y += row->rowHeight();
    }
    // Short rows leave a filler that ends 100 above the foot of the visible list.
    const qreal rows = y - 20 * s;
    // At scale 1, rows of 1000 that overflow give 1040: 20 above them and 20 below.
    const qreal height = rows < screenHeight() - titleBgHeight ? screenHeight() - 200 * s : rows + 40 * s;
    container->graphics().clear();
    container->graphics().fillRect(QRectF(0, 0, screenWidth(), height), Qt::black, 0.0);
    finishBuild();
}
