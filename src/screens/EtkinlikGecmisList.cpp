#include "screens/EtkinlikGecmisList.h"
#include "data/Etkinlik_db.h"
#include "screens/list/EtkinlikGecmisListClip.h"

EtkinlikGecmisList::EtkinlikGecmisList() : PictureCardList(QStringLiteral("EtkinlikGecmisList"), 0) {}

void EtkinlikGecmisList::listLoader()
{
    stackCards(0, int(Etkinlik_db::gecmis_ar.size()), [](int i) { return new EtkinlikGecmisListClip(i); });
}

void EtkinlikGecmisList::clickBtn(DisplayObject* row, const QString&)
{
    static_cast<EtkinlikGecmisListClip*>(row)->sendUrl();
}
