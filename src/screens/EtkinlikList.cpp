#include "screens/EtkinlikList.h"
#include "data/Etkinlik_db.h"
#include "screens/list/EtkinlikListClip.h"
#include "settings/GeneralSettings.h"

EtkinlikList::EtkinlikList() : PictureCardList(QStringLiteral("EtkinlikList"), 130 * GeneralSettings::scaleFactor) {}

int EtkinlikList::rowCount() const
{
    return Etkinlik_db::list_ar.isEmpty() ? 0 : int(Etkinlik_db::list_ar.size()) + 1;
}

DisplayObject* EtkinlikList::makeCard(int position)
{
    return new EtkinlikListClip(position + EtkinlikListClip::ENTRY_ROW);
}

qreal EtkinlikList::estimatedCardHeight(int position) const
{
    return EtkinlikListClip::estimatedHeight(position + EtkinlikListClip::ENTRY_ROW);
}
