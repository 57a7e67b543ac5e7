/*
 * Stacks one card per past event below the title bar and hands a tap to the card it landed on.
 */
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
    stackCards(0, int(Etkinlik_db::gecmis_ar.size()), [](int i) { return new EtkinlikGecmisListClip(i); });
}

void EtkinlikGecmisList::clickBtn(DisplayObject* row, const QString&)
{
    // The cast is unchecked, so listLoader must go on building rows of this one type.
    static_cast<EtkinlikGecmisListClip*>(row)->sendUrl();
}
