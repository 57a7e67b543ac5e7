/*
 * Feeds a course card from Kurs_db: the number of records held, the card's contents and the place
 * where a choice is noted. face() reads with at(), so bg_num must be a valid index by then.
 */
#include "screens/list/KursListClip.h"
#include "data/Kurs_db.h"

KursListClip::KursListClip(int index) : PictureCardRow(QStringLiteral("kurs_clip"), index) {}

int KursListClip::heldCount() const { return int(Kurs_db::list_ar.size()); }

PictureCard::Face KursListClip::face() const
{
    const KursRecord& c = Kurs_db::list_ar.at(bg_num);
    return {QStringLiteral("kursIcon"), true, Kurs_db::startDay(c.sbtarih), Kurs_db::startMonth(c.sbtarih), c.name,
            c.yer, QStringLiteral("Kapasite ") + c.kapasite + QStringLiteral(" Kişi"), c.img};
}

void KursListClip::select() const { Kurs_db::list_selected = bg_num; }
