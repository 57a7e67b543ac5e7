#include "screens/EtkinlikList.h"
#include "data/Etkinlik_db.h"
#include "screens/list/EtkinlikListClip.h"
#include "settings/GeneralSettings.h"

EtkinlikList::EtkinlikList() : PictureCardList(QStringLiteral("EtkinlikList"), 130 * GeneralSettings::scaleFactor) {}

void EtkinlikList::listLoader()
{
    // The entry row leads into the past events from a list of at least one event only.
    const int first = Etkinlik_db::list_ar.isEmpty() ? 0 : EtkinlikListClip::ENTRY_ROW;
    stackCards(first, int(Etkinlik_db::list_ar.size()), [](int i) { return new EtkinlikListClip(i); });
}
