#include "screens/EtkinlikGecmisList.h"
#include "data/Etkinlik_db.h"
#include "screens/list/EtkinlikGecmisListClip.h"

EtkinlikGecmisList::EtkinlikGecmisList() : PictureCardList(QStringLiteral("EtkinlikGecmisList"), 0) {}

int EtkinlikGecmisList::rowCount() const { return int(Etkinlik_db::gecmis_ar.size()); }

DisplayObject* EtkinlikGecmisList::makeCard(int position) { return new EtkinlikGecmisListClip(position); }

qreal EtkinlikGecmisList::estimatedCardHeight(int position) const
{
    return EtkinlikGecmisListClip::estimatedHeight(position);
}

void EtkinlikGecmisList::clickBtn(DisplayObject* row, const QString&)
{
    // The cast is unchecked, so listLoader must go on building rows of this one type.
    static_cast<EtkinlikGecmisListClip*>(row)->sendUrl();
}
