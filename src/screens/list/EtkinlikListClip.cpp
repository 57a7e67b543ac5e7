#include "screens/list/EtkinlikListClip.h"
#include "data/Etkinlik_db.h"
#include "platform/display/Asset.h"
#include "platform/display/DataEvent.h"
#include "platform/display/PointerEvent.h"
#include "platform/display/TextLabel.h"
#include "settings/FontSettings.h"
#include "settings/GeneralSettings.h"
#include "utils/CreateTextField.h"

EtkinlikListClip::EtkinlikListClip(int index) : PictureCardRow(QStringLiteral("etkinlik_clip"), index) {}

void EtkinlikListClip::addedToStage()
{
    if (bg_num != ENTRY_ROW) {
        PictureCardRow::addedToStage();
        return;
    }
    drawEntryRow();
    addEventListener(PointerEvent::CLICK, [this](Event&) {
        DataEvent report(GECMIS);
        dispatchEvent(report);
    });
}

int EtkinlikListClip::heldCount() const { return int(Etkinlik_db::list_ar.size()); }

PictureCard::Face EtkinlikListClip::face() const
{
    const EtkinlikRecord& e = Etkinlik_db::list_ar.at(bg_num);
    return {QStringLiteral("etkinlikIcon"), false, Etkinlik_db::startDay(e.btarih), Etkinlik_db::startMonth(e.btarih),
            e.name, e.yer, QStringLiteral("Saat : ") + Etkinlik_db::startTime(e.btarih), e.img};
}

void EtkinlikListClip::select() const { Etkinlik_db::list_selected = bg_num; }

void EtkinlikListClip::drawEntryRow()
{
    const qreal s = GeneralSettings::scaleFactor;
    const qreal w = PictureCard::cardWidth();
    const qreal h = 100 * s;
    graphics().fillRect(QRectF(0, 0, w, h), QColor(0xCC, 0xCC, 0xCC));
    // The white fill is inset by one unit, leaving the grey beneath as a border.
    graphics().fillRect(QRectF(1, 1, w - 2, h - 2), Qt::white);

    auto* text = new TextLabel(QStringLiteral("gecmis_txt"));
    text->setTapEnabled(false);
    CreateTextField::action(text, QStringLiteral("Geçmiş Etkinliklere Göz At"), FontSettings::textSize(28),
                            QStringLiteral("left"), FontSettings::semiBoldFont, w - 40 * s, 0, 20 * s, 0,
                            QColor(0x30, 0x31, 0x31), false);
    // The label is made at y 0 and centred once its height can be measured: in a row of 100, a
    // text 40 high goes to y 30.
    text->setY((h - text->textHeight()) / 2);
    addChild(text);

    // The arrow ends 10 before the row's right edge, centred on the row's height.
    auto* arrow = new Asset(QStringLiteral("rightIcon"), QStringLiteral("rightIcon"));
    arrow->setTapEnabled(false);
    arrow->setScale(s);
    arrow->setPos(w - 10 * s - arrow->width(), (h - arrow->height()) / 2);
    addChild(arrow);
}
