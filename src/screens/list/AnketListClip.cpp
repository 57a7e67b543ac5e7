/*
 * Builds a survey row completely in its constructor, from the record at its index and the width it
 * is given. The title is laid out first, because its wrapped height decides the row's height and
 * with it the background and the place of both icons. A click records the index in Anket_db and
 * then sends it out as a DataEvent.
 */
#include "screens/list/AnketListClip.h"
#include "component/ScrollList/TextEstimate.h"
#include "data/Anket_db.h"
#include "platform/display/Asset.h"
#include "platform/display/DataEvent.h"
#include "platform/display/PointerEvent.h"
#include "platform/display/TextLabel.h"
#include "settings/ColorSettings.h"
#include "settings/FontSettings.h"
#include "settings/GeneralSettings.h"
#include "utils/CreateTextField.h"
#include "utils/FormatUtil.h"

namespace {
const QColor TITLE_COLOUR(0x30, 0x31, 0x31);
}

// Uses the title's length only, so it needs no label; an index outside the list counts as an empty
// title. The paddings, font and wrap width repeat those of the constructor and have to change
// together with them.
qreal AnketListClip::estimatedHeight(int index, qreal width)
{
    const auto scaled = GeneralSettings::scaled;
    const qsizetype length =
        index >= 0 && index < Anket_db::list_ar.size() ? Anket_db::list_ar.at(index).name.size() : 0;
    return scaled(30)
        + TextEstimate::of(FontSettings::semiBoldFont, FontSettings::textSize(26), width - scaled(90)).height(length)
        + scaled(30);
}

AnketListClip::AnketListClip(int index, qreal width) : DisplayObject(QStringLiteral("anket_clip")), m_index(index)
{
    const auto scaled = GeneralSettings::scaled;
    const QString name = Anket_db::list_ar.value(index).name;

    anketIcon = new Asset(QStringLiteral("anketIcon"));
    anketIcon->setTapEnabled(false);
    anketIcon->setScale(GeneralSettings::scaleFactor);
    FormatUtil::movieClipColorChange(anketIcon, ColorSettings::logo_color);

    name_txt = new TextLabel(QStringLiteral("name_txt"));
    name_txt->setTapEnabled(false);
    CreateTextField::action(name_txt, name, FontSettings::textSize(26), QStringLiteral("left"),
                            FontSettings::semiBoldFont, width - scaled(90), 0,
                            scaled(10) + anketIcon->width() + scaled(10), scaled(30), TITLE_COLOUR, true);

    rightIcon = new Asset(QStringLiteral("rightIcon"));
    rightIcon->setTapEnabled(false);
    rightIcon->setScale(GeneralSettings::scaleFactor);

    // If scaled(30) gives 30 and the title is 64 tall, the row is 124 tall and an icon 24 high
    // sits at y 50.
    m_height = scaled(30) + name_txt->textHeight() + scaled(30);
    ColorSettings::textBackground(this, width, m_height, false);
    anketIcon->setPos(scaled(10), (m_height - anketIcon->height()) / 2);
    rightIcon->setPos(width - scaled(10) - rightIcon->width(), (m_height - rightIcon->height()) / 2);
    addChild(anketIcon);
    addChild(name_txt);
    addChild(rightIcon);

    addEventListener(PointerEvent::CLICK, [this](Event&) {
        // Set before the event goes out, so that a listener already finds the tapped survey in
        // list_selected.
        Anket_db::list_selected = m_index;
        DataEvent report(QString::number(m_index));
        dispatchEvent(report);
    });
}
