/*
 * Builds one calculator row from its entry in Hesap_db::menu_ar and turns a tap on it into a
 * selection. The constructor only stores the index; the children, the real height and the click
 * listener are made in addedToStage, so rowHeight() is 0 before that. estimatedHeight works
 * without a row, from the same paddings, font and text width, so a change to either layout has to
 * be made in both.
 */
#include "screens/list/HesapMakinesiListClip.h"
#include "component/ScrollList/TextEstimate.h"
#include "data/Hesap_db.h"
#include "platform/display/Asset.h"
#include "platform/display/DataEvent.h"
#include "platform/display/PointerEvent.h"
#include "platform/display/Stage.h"
#include "platform/display/TextLabel.h"
#include "settings/ColorSettings.h"
#include "settings/FontSettings.h"
#include "settings/GeneralSettings.h"
#include "utils/CreateTextField.h"
#include "utils/FormatUtil.h"

HesapMakinesiListClip::HesapMakinesiListClip(int index)
    : DisplayObject(QStringLiteral("menu") + QString::number(index)), m_index(index)
{
}

qreal HesapMakinesiListClip::estimatedHeight(int index)
{
    const qreal s = GeneralSettings::scaleFactor;
    const qreal width = Stage::current()->size().width() - 40 * s;
    // An index outside menu_ar counts as a name of zero characters instead of reading past the
    // list.
    const qsizetype length =
        index >= 0 && index < Hesap_db::menu_ar.size() ? Hesap_db::menu_ar.at(index).name.size() : 0;
    const TextEstimate& name = TextEstimate::of(FontSettings::semiBoldFont, FontSettings::textSize(26), width - 90 * s);
    return 30 * s + name.height(length) + 30 * s;
}

void HesapMakinesiListClip::addedToStage()
{
    // The child check keeps a second call from drawing the row again and adding a second listener,
    // which would report each tap twice.
    if (m_index < 0 || m_index >= Hesap_db::menu_ar.size() || numChildren() > 0)
        return;
    const qreal s = GeneralSettings::scaleFactor;
    const qreal width = Stage::current()->size().width() - 40 * s;

    // Under everything: the box that takes the row's taps and draws its foot.
    auto* box = new DisplayObject(QStringLiteral("row_bg"));
    // Added first so that it lies beneath the icon and name, but drawn last, because its height
    // depends on the measured name.
    addChild(box);

    icon = new Asset(QStringLiteral("hesapIcon"));
    icon->setTapEnabled(false);
    icon->setScale(s);
    FormatUtil::movieClipColorChange(icon, ColorSettings::logo_color);
    addChild(icon);

    name_txt = new TextLabel(QStringLiteral("name_txt"));
    name_txt->setTapEnabled(false);
    CreateTextField::action(name_txt, Hesap_db::menu_ar.at(m_index).name, FontSettings::textSize(26),
                            QStringLiteral("left"), FontSettings::semiBoldFont, width - 90 * s, 0,
                            10 * s + icon->width() + 10 * s, 30 * s, QColor(0x30, 0x31, 0x31));
    addChild(name_txt);

    // With s = 1 and a name 32 high the row is 92 high, and an icon 40 high sits at y = 26.
    m_height = 30 * s + name_txt->textHeight() + 30 * s;
    icon->setPos(10 * s, (m_height - icon->height()) / 2);

    rightIcon = new Asset(QStringLiteral("rightIcon"));
    rightIcon->setTapEnabled(false);
    rightIcon->setScale(s);
    rightIcon->setPos(width - 10 * s - rightIcon->width(), (m_height - rightIcon->height()) / 2);
    addChild(rightIcon);

    ColorSettings::textBackground(box, width, m_height, false);

    addEventListener(PointerEvent::CLICK, [this](Event&) {
        // Set before the event goes out, so a listener that reads menu_selected already finds this
        // row.
        Hesap_db::menu_selected = m_index;
        DataEvent report(QString::number(m_index));
        dispatchEvent(report);
    });
}
