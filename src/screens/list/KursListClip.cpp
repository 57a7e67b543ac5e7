#include "screens/list/KursListClip.h"
#include "data/Kurs_db.h"

namespace {
QString capacityLine(const KursRecord& c)
{
    return QStringLiteral("Kapasite ") + c.kapasite + QStringLiteral(" Kişi");
}
}  // namespace

KursListClip::KursListClip(int index) : PictureCardRow(QStringLiteral("kurs_clip"), index) {}

qreal KursListClip::estimatedHeight(int index)
{
    static const qsizetype around = capacityLine(KursRecord()).size();
    const qsizetype capacity =
        index >= 0 && index < Kurs_db::list_ar.size() ? Kurs_db::list_ar.at(index).kapasite.size() : 0;
    return PictureCard::estimatedHeight(around + capacity);
}

int KursListClip::heldCount() const { return int(Kurs_db::list_ar.size()); }

PictureCard::Face KursListClip::face() const
{
    const KursRecord& c = Kurs_db::list_ar.at(bg_num);
    return {QStringLiteral("kursIcon"), true, Kurs_db::startDay(c.sbtarih), Kurs_db::startMonth(c.sbtarih), c.name,
            c.yer, capacityLine(c), c.img};
}

void KursListClip::select() const { Kurs_db::list_selected = bg_num; }
