#include "screens/KursList.h"
#include "data/Kurs_db.h"
#include "screens/list/KursListClip.h"
#include "settings/GeneralSettings.h"
#include "utils/ScreenFrame.h"

KursList::KursList() : ListView(QStringLiteral("KursList"))
{
    const qreal s = GeneralSettings::scaleFactor;
    titleBgHeight = ScreenFrame::TITLE_BAR_HEIGHT * s;
    titleBottomHeight = 130 * s;
    container->setY(titleBgHeight);
}

void KursList::listLoader()
{
    const qreal s = GeneralSettings::scaleFactor;
    qreal y = 20 * s;
    for (int i = 0; i < Kurs_db::list_ar.size(); ++i) {
        auto* card = new KursListClip(i);
        card->setPos(20 * s, y);
        addRow(card);
        card->initialize();
        y += card->height() + 20 * s;
    }
    const qreal extent = rowsBottom() - 20 * s;
    const qreal visible = visibleHeight();
    drawFiller(extent < visible ? 0 : extent + 40 * s, visible - 40 * s);
    finishBuild();
}
