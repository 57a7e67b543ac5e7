#include "screens/EtkinlikList.h"
#include "data/Etkinlik_db.h"
#include "screens/list/EtkinlikListClip.h"
#include "settings/GeneralSettings.h"
#include "utils/ScreenFrame.h"

EtkinlikList::EtkinlikList() : ListView(QStringLiteral("EtkinlikList"))
{
    const qreal s = GeneralSettings::scaleFactor;
    titleBgHeight = ScreenFrame::TITLE_BAR_HEIGHT * s;
    titleBottomHeight = 130 * s;
    container->setY(titleBgHeight);
}

void EtkinlikList::listLoader()
{
    const qreal s = GeneralSettings::scaleFactor;
    qreal y = 20 * s;
    // The entry row leads into the past events from a list of at least one event only.
    const int first = Etkinlik_db::list_ar.isEmpty() ? 0 : EtkinlikListClip::ENTRY_ROW;
    for (int i = first; i < Etkinlik_db::list_ar.size(); ++i) {
        auto* row = new EtkinlikListClip(i);
        row->setPos(20 * s, y);
        addRow(row);
        row->initialize();
        y += row->height() + 20 * s;
    }
    const qreal extent = rowsBottom() - 20 * s;
    const qreal visible = visibleHeight();
    drawFiller(extent < visible ? 0 : extent + 40 * s, visible - 40 * s);
    finishBuild();
}
