#include "screens/list/EtkinlikListClip.h"
#include "data/Etkinlik_db.h"
#include "platform/display/Asset.h"
#include "platform/display/DataEvent.h"
#include "platform/display/PointerEvent.h"
#include "platform/display/TextLabel.h"
#include "settings/FontSettings.h"
#include "settings/GeneralSettings.h"
#include "utils/CreateTextField.h"

EtkinlikListClip::EtkinlikListClip(int index) : DisplayObject(QStringLiteral("etkinlik_clip")), bg_num(index) {}

namespace {
constexpr qreal ENTRY_ROW_HEIGHT = 100;   // design pixels
}  // namespace

qreal EtkinlikListClip::estimatedHeight(int index)
{
    if (index == ENTRY_ROW)
        return ENTRY_ROW_HEIGHT * GeneralSettings::scaleFactor;
    if (index < 0 || index >= Etkinlik_db::list_ar.size())
        return 0;
    // A time of day is as long whatever the record.
    static const qsizetype length = QStringLiteral("Saat : 18:30").size();
    return PictureCard::estimatedHeight(length);
}

void EtkinlikListClip::addedToStage()
{
    if (bg_num == ENTRY_ROW) {
        drawEntryRow();
        addEventListener(PointerEvent::CLICK, [this](Event&) {
            DataEvent report(GECMIS);
            dispatchEvent(report);
        });
        return;
    }
    if (bg_num < 0 || bg_num >= Etkinlik_db::list_ar.size())
        return;
    const EtkinlikRecord& e = Etkinlik_db::list_ar.at(bg_num);
    PictureCard::Face face;
    face.placeholder = QStringLiteral("etkinlikIcon");
    face.placeholderInPicture = false;
    face.day = Etkinlik_db::startDay(e.btarih);
    face.month = Etkinlik_db::startMonth(e.btarih);
    face.name = e.name;
    face.place = e.yer;
    face.third = QStringLiteral("Saat : ") + Etkinlik_db::startTime(e.btarih);
    face.url = e.img;
    parts = PictureCard::draw(this, face);

    addEventListener(PointerEvent::CLICK, [this](Event&) {
        if (bg_num >= Etkinlik_db::list_ar.size())
            return;
        Etkinlik_db::list_selected = bg_num;
        DataEvent report{QString()};
        dispatchEvent(report);
    });
}

void EtkinlikListClip::drawEntryRow()
{
    const qreal s = GeneralSettings::scaleFactor;
    const qreal w = PictureCard::cardWidth();
    const qreal h = ENTRY_ROW_HEIGHT * s;
    graphics().fillRect(QRectF(0, 0, w, h), QColor(0xCC, 0xCC, 0xCC));
    graphics().fillRect(QRectF(1, 1, w - 2, h - 2), Qt::white);

    auto* text = new TextLabel(QStringLiteral("gecmis_txt"));
    text->setTapEnabled(false);
    CreateTextField::action(text, QStringLiteral("Geçmiş Etkinliklere Göz At"), FontSettings::textSize(28),
                            QStringLiteral("left"), FontSettings::semiBoldFont, w - 40 * s, 0, 20 * s, 0,
                            QColor(0x30, 0x31, 0x31), false);
    text->setY((h - text->textHeight()) / 2);
    addChild(text);

    // The arrow ends 10 before the row's right edge, centred on the row's height.
    auto* arrow = new Asset(QStringLiteral("rightIcon"), QStringLiteral("rightIcon"));
    arrow->setTapEnabled(false);
    arrow->setScale(s);
    arrow->setPos(w - 10 * s - arrow->width(), (h - arrow->height()) / 2);
    addChild(arrow);
}
