/*
 * Draws one message of the open thread as a name line with a bubble under it. Whether the record's
 * id is "0" decides the side: it picks the name, the text alignment and the bubble colour.
 * estimatedHeight predicts itemHeight from character counts alone, so a list can reserve room
 * before addedToStage measures the real text; both add up the same parts and must change together.
 */
#include "screens/list/InboxReadListClip.h"
#include "component/ScrollList/TextEstimate.h"
#include "data/Inbox_db.h"
#include "data/User_db.h"
#include "platform/display/Stage.h"
#include "platform/display/TextLabel.h"
#include "settings/FontSettings.h"
#include "settings/GeneralSettings.h"
#include "utils/CreateTextField.h"
#include "utils/DrawRoundRect.h"
#include <QFontMetricsF>

InboxReadListClip::InboxReadListClip(int index, const QString& otherName)
    : DisplayObject(QStringLiteral("InboxReadListClip")), bg_num(index), m_otherName(otherName)
{
    // Bubbles take no taps; a press on them only starts a drag of the list.
    setTapEnabled(false);
    setTapChildren(false);
}

qreal InboxReadListClip::bubbleWidth()
{
    // On a screen 750 wide with s = 1 the bubble is 610 wide and its text 590, after 10 of padding
    // on either side.
    return Stage::current()->size().width() - 140 * GeneralSettings::scaleFactor;
}

qreal InboxReadListClip::nameLineHeight()
{
    return QFontMetricsF(FontSettings::font(FontSettings::semiBoldFont, FontSettings::textSize(29))).height();
}

qreal InboxReadListClip::estimatedHeight(int index, qreal nameLine)
{
    if (index < 0 || index >= Inbox_db::read_ar.size())
        return 0;
    const InboxReadMessage& message = Inbox_db::read_ar.at(index);
    const qreal s = GeneralSettings::scaleFactor;
    const bool own = message.id == QLatin1String("0");
    // Only an empty message from the other side is replaced by UNANSWERED, the same choice
    // addedToStage makes; an empty one of the member's own counts as length 0.
    const qsizetype length = !own && message.msg.isEmpty() ? UNANSWERED.size() : message.msg.size();
    const TextEstimate& text =
        TextEstimate::of(FontSettings::regularFont, FontSettings::textSize(29), bubbleWidth() - 20 * s);
    // The 40 is the 20 above and the 20 below the text inside the bubble.
    return nameLine + text.height(length) + 40 * s;
}

void InboxReadListClip::addedToStage()
{
    if (bg_num < 0 || bg_num >= Inbox_db::read_ar.size())
        return;
    const InboxReadMessage& message = Inbox_db::read_ar.at(bg_num);
    const qreal s = GeneralSettings::scaleFactor;
    const qreal width = bubbleWidth();
    own = message.id == QLatin1String("0");

    // The name line is placed by its fonts' line heights and the item's height kept, so that only
    // the message's own lines are measured here: an item out of view lays out nothing else until it
    // is shown (it clips its children to itself, so the scene does not look at them either).
    name_txt = new TextLabel(QStringLiteral("name_txt"));
    name_txt->setTapEnabled(false);
    CreateTextField::action(name_txt, own ? User_db::NAME : m_otherName, FontSettings::textSize(29),
                            QStringLiteral("left"), FontSettings::semiBoldFont, width - 20 * s, 0, 0, 0,
                            QColor(0x43, 0x47, 0x53), false);
    addChild(name_txt);
    const qreal nameLine = nameLineHeight();
    tarih_txt = new TextLabel(QStringLiteral("tarih_txt"));
    tarih_txt->setTapEnabled(false);
    CreateTextField::action(tarih_txt, message.tarih, FontSettings::textSize(24), QStringLiteral("right"),
                            FontSettings::regularFont, width, 0, 0, 0, QColor(0xAA, 0xA9, 0xAF), false);
    // Centres the date in the name line by font heights, without measuring its text: a line of 40
    // and a date font 32 high give y = 4.
    tarih_txt->setY((nameLine - QFontMetricsF(tarih_txt->font()).height()) / 2);
    addChild(tarih_txt);

    bubble = new DisplayObject(QStringLiteral("bubble_mc"));
    bubble->setTapEnabled(false);
    bubble->setY(nameLine);
    msg_txt = new TextLabel(QStringLiteral("msg_txt"));
    msg_txt->setTapEnabled(false);
    // Decided while drawing; the record in Inbox_db keeps its empty text.
    const QString text = !own && message.msg.isEmpty() ? UNANSWERED : message.msg;
    CreateTextField::action(msg_txt, text, FontSettings::textSize(29), own ? QStringLiteral("right") : QStringLiteral("left"),
                            FontSettings::regularFont, width - 20 * s, 0, 10 * s, 20 * s, Qt::white);
    // The message text is measured before the bubble is drawn, since its wrapped height sets the
    // bubble's size.
    const qreal bubbleHeight = msg_txt->textHeight() + 40 * s;
    DrawRoundRect::Action(bubble, width, bubbleHeight, 14, 14, 14, 14, 0, Qt::white, own ? OWN_GREEN : OTHER_BLUE, 1);
    bubble->addChild(msg_txt);
    addChild(bubble);
    // With a name line of 40 and text 70 high, the bubble is 110 and the item 150.
    itemHeight = nameLine + bubbleHeight;
    // An invisible fill over the name line and the bubble, giving the item its full extent; the
    // clip set next cuts the children to the item's shape.
    graphics().fillRect(QRectF(0, 0, width, itemHeight), Qt::black, 0.0);
    setFlag(QGraphicsItem::ItemClipsChildrenToShape, true);
}

void InboxReadListClip::initialize() { setVisible(true); }

void InboxReadListClip::disposeTemporarily() { setVisible(false); }
