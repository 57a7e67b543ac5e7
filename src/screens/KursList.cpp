/*
 * Supplies the picture-card list from Kurs_db::list_ar, with the count, the cards and their
 * guessed heights all going by position in that array.
 */
#include "screens/KursList.h"
#include "data/Kurs_db.h"
#include "screens/list/KursListClip.h"
#include "settings/GeneralSettings.h"

KursList::KursList() : PictureCardList(QStringLiteral("KursList"), 130 * GeneralSettings::scaleFactor) {}

int KursList::rowCount() const { return int(Kurs_db::list_ar.size()); }

DisplayObject* KursList::makeCard(int position) { return new KursListClip(position); }

qreal KursList::estimatedCardHeight(int position) const
{
    return KursListClip::estimatedHeight(position);
}
