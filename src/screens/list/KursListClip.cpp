#include "screens/list/KursListClip.h"
#include "data/Kurs_db.h"
#include "platform/display/DataEvent.h"
#include "platform/display/PointerEvent.h"

KursListClip::KursListClip(int index) : DisplayObject(QStringLiteral("kurs_clip")), bg_num(index) {}

namespace {
QString capacityLine(const KursRecord& c)
{
    return QStringLiteral("Kapasite ") + c.kapasite + QStringLiteral(" Kişi");
}
}  // namespace

qreal KursListClip::estimatedHeight(int index)
{
    static const qsizetype around = capacityLine(KursRecord()).size();
    const qsizetype capacity =
        index >= 0 && index < Kurs_db::list_ar.size() ? Kurs_db::list_ar.at(index).kapasite.size() : 0;
    return PictureCard::estimatedHeight(around + capacity);
}

void KursListClip::addedToStage()
{
    if (bg_num < 0 || bg_num >= Kurs_db::list_ar.size())
        return;
    const KursRecord& c = Kurs_db::list_ar.at(bg_num);
    PictureCard::Face face;
    face.placeholder = QStringLiteral("kursIcon");
    face.placeholderInPicture = true;
    face.day = Kurs_db::startDay(c.sbtarih);
    face.month = Kurs_db::startMonth(c.sbtarih);
    face.name = c.name;
    face.place = c.yer;
    face.third = capacityLine(c);
    face.url = c.img;
    parts = PictureCard::draw(this, face);

    addEventListener(PointerEvent::CLICK, [this](Event&) {
        if (bg_num >= Kurs_db::list_ar.size())
            return;
        Kurs_db::list_selected = bg_num;
        DataEvent report{QString()};
        dispatchEvent(report);
    });
}
