#include "screens/EtkinlikGecmisList.h"
#include "data/Etkinlik_db.h"
#include "screens/list/EtkinlikGecmisListClip.h"
#include "settings/GeneralSettings.h"
#include "utils/ScreenFrame.h"

EtkinlikGecmisList::EtkinlikGecmisList() : ListView(QStringLiteral("EtkinlikGecmisList"))
{
    titleBgHeight = ScreenFrame::TITLE_BAR_HEIGHT * GeneralSettings::scaleFactor;
    container->setY(titleBgHeight);
}

void EtkinlikGecmisList::listLoader()
{
    const qreal s = GeneralSettings::scaleFactor;
    qreal y = 20 * s;
    for (int i = 0; i < Etkinlik_db::gecmis_ar.size(); ++i) {
        auto* card = new EtkinlikGecmisListClip(i);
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

void EtkinlikGecmisList::clickBtn(DisplayObject* row, const QString&)
{
    static_cast<EtkinlikGecmisListClip*>(row)->sendUrl();
}
