#include "screens/KursList.h"
#include "data/Kurs_db.h"
#include "screens/list/KursListClip.h"
#include "settings/GeneralSettings.h"

KursList::KursList() : PictureCardList(QStringLiteral("KursList"), 130 * GeneralSettings::scaleFactor) {}

void KursList::listLoader()
{
    stackCards(0, int(Kurs_db::list_ar.size()), [](int i) { return new KursListClip(i); });
}
