/*
 * Draws one notification topic of Tags_db::list_ar as a name with a switch, and flips that topic
 * on request. A press does not move the switch: it only reports the row's index in a DataEvent.
 * The change itself happens in statusChange, which writes the new value to the list, redraws the
 * switch and passes the value to the push client when one is running.
 */
#include "screens/list/BildirimAyarlariListClip.h"
#include "data/Tags_db.h"
#include "platform/Platform.h"
#include "platform/display/Asset.h"
#include "platform/display/DataEvent.h"
#include "platform/display/PointerEvent.h"
#include "platform/display/TextLabel.h"
#include "settings/ColorSettings.h"
#include "settings/FontSettings.h"
#include "settings/GeneralSettings.h"
#include "utils/CreateTextField.h"

namespace {
const QString ON = QStringLiteral("1");
const QString OFF = QStringLiteral("0");
// Frames of the switch asset, not topic values: "0" shows frame 1 and "1" shows frame 2.
constexpr int OFF_LOOK = 1;
constexpr int ON_LOOK = 2;
constexpr qreal SIDE = 30;   // design pixels from either edge
const QColor OFF_TINT(0x99, 0x99, 0x99);
}  // namespace

BildirimAyarlariListClip::BildirimAyarlariListClip(int index, qreal width, qreal height)
    : DisplayObject(QStringLiteral("ayar_clip")), bg_num(index), m_width(width), m_height(height)
{
}

void BildirimAyarlariListClip::addedToStage()
{
    // Without a record the row stays blank and gets no press listener, so it never reports an
    // index that has no topic.
    if (bg_num < 0 || bg_num >= Tags_db::list_ar.size())
        return;
    const TagRecord& topic = Tags_db::list_ar.at(bg_num);
    const qreal s = GeneralSettings::scaleFactor;
    ColorSettings::textBackground(this, m_width, m_height);
    // Under the line, so that the line between two rows stays grey.
    graphics().fillRect(QRectF(0, 0, m_width, m_height - 2), Qt::white);

    switch_mc = new Asset(QStringLiteral("switch_mc"), QStringLiteral("switch_mc"));
    switch_mc->setTapEnabled(false);
    switch_mc->setScale(s);
    switch_mc->setPos(m_width - SIDE * s - switch_mc->width(), (m_height - switch_mc->height()) / 2);
    addChild(switch_mc);
    showSwitch(topic.value);

    // With a width of 600, scale 1 and a switch 80 wide, the switch starts at 490 and the name
    // gets 430: it runs from 30 to 460, a full margin short of the switch.
    const qreal nameWidth = switch_mc->x() - 2 * SIDE * s;
    name_txt = new TextLabel(QStringLiteral("name_txt"));
    name_txt->setTapEnabled(false);
    CreateTextField::action(name_txt, topic.name, FontSettings::textSize(28), QStringLiteral("left"),
                            FontSettings::regularFont, nameWidth, 0, SIDE * s, 0, QColor(0x2C, 0x2C, 0x2C), false);
    // Centred only now, since the text height is known once the label has been filled.
    name_txt->setY((m_height - name_txt->textHeight()) / 2);
    addChild(name_txt);

    // The press itself counts: the row reacts as the finger comes down.
    addEventListener(PointerEvent::PRESS, [this](Event&) {
        DataEvent report(QString::number(bg_num));
        dispatchEvent(report);
    });
}

void BildirimAyarlariListClip::showSwitch(const QString& value)
{
    // Any value other than "1", an empty one included, shows as off.
    const bool on = value == ON;
    switch_mc->setFrame(on ? ON_LOOK : OFF_LOOK);
    switch_mc->setTint(on ? ColorSettings::button_blue : OFF_TINT);
}

// Needs the switch that addedToStage creates, so it may be called only once the row has been on
// the stage.
void BildirimAyarlariListClip::statusChange()
{
    if (bg_num < 0 || bg_num >= Tags_db::list_ar.size())
        return;
    // A reference, not a copy: the new value has to reach the list, from which a rebuilt row takes
    // its switch.
    TagRecord& topic = Tags_db::list_ar[bg_num];
    topic.value = topic.value == ON ? OFF : ON;
    showSwitch(topic.value);
    // Without a running push client only the switch and the topic change.
    if (GeneralSettings::PUSH_RUNNING)
        Platform::current().push->setTag(topic.tag, topic.value);
}

void BildirimAyarlariListClip::initialize() { setVisible(true); }

void BildirimAyarlariListClip::disposeTemporarily() { setVisible(false); }
