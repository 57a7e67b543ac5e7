#include "screens/list/SSSOkuListClip.h"
#include "component/ScrollList/TextEstimate.h"
#include "data/SSS_db.h"
#include "data/User_db.h"
#include "platform/display/TextLabel.h"
#include "settings/FontSettings.h"
#include "settings/GeneralSettings.h"
#include "utils/CreateTextField.h"
#include "utils/DrawRoundRect.h"

namespace {
const QColor NAME(0x43, 0x47, 0x53);
const QColor DATE(0xAA, 0xA9, 0xAF);
constexpr qreal NAME_TOP = 10;
constexpr qreal TEXT_PADDING = 20;    // above and below the text
constexpr qreal CORNER_RADIUS = 14;   // device pixels, whatever the scale
constexpr qreal OWN_TEXT_RIGHT = 30;  // an own text ends this far inside the bubble's right edge
constexpr qreal OTHER_TEXT_LEFT = 10; // another's starts this far inside its left edge
}  // namespace

SSSOkuListClip::SSSOkuListClip(int i, qreal bubbleWidth, qreal nameLine)
    : DisplayObject(QStringLiteral("sssoku_clip")), index(i), m_width(bubbleWidth), m_nameLine(nameLine)
{
    setTapEnabled(false);
    setTapChildren(false);
}

qreal SSSOkuListClip::nameLineHeight()
{
    TextLabel probe;
    probe.setFont(FontSettings::font(FontSettings::semiBoldFont, FontSettings::textSize(29)));
    probe.setText(QStringLiteral("A"));
    return probe.textHeight();
}

qreal SSSOkuListClip::bubbleBottom() const { return bubble ? bubble->y() + bubble->height() : 0; }

bool SSSOkuListClip::isOwn(const QString& senderId) { return senderId == User_db::IDENT_ID; }

// An own text is right-aligned to end 30 inside the bubble; it is wrapped 10 narrower than
// another's, so that a full line still starts inside the bubble: white ink beyond its edge would
// be lost on the white page.
qreal SSSOkuListClip::textWidthIn(bool own, qreal bubbleWidth)
{
    const qreal s = GeneralSettings::scaleFactor;
    return own ? bubbleWidth - (OWN_TEXT_RIGHT + 10) * s : bubbleWidth - 20 * s;
}

qreal SSSOkuListClip::estimatedBubbleBottom(int index, qreal bubbleWidth, qreal nameLine)
{
    if (index < 1 || index >= SSS_db::read_ar.size())
        return 0;
    const SSSReadRecord& entry = SSS_db::read_ar.at(index);
    const qreal s = GeneralSettings::scaleFactor;
    const TextEstimate& text = TextEstimate::of(FontSettings::regularFont, FontSettings::textSize(29),
                                                textWidthIn(isOwn(entry.senderId), bubbleWidth));
    return NAME_TOP * s + nameLine + text.height(entry.msg.size()) + 2 * TEXT_PADDING * s;
}

void SSSOkuListClip::addedToStage()
{
    if (index < 1 || index >= SSS_db::read_ar.size())
        return;
    const SSSReadRecord entry = SSS_db::read_ar.at(index);
    const qreal s = GeneralSettings::scaleFactor;
    own = isOwn(entry.senderId);
    const qreal left = own ? OWN_OFFSET * s : 0;

    name_txt = new TextLabel(QStringLiteral("name_txt"));
    CreateTextField::action(name_txt, entry.senderName, FontSettings::textSize(29), QStringLiteral("left"),
                            FontSettings::semiBoldFont, m_width - 20 * s, 0, left, NAME_TOP * s, NAME);
    addChild(name_txt);
    tarih_txt = new TextLabel(QStringLiteral("tarih_txt"));
    CreateTextField::action(tarih_txt, entry.tarih, FontSettings::textSize(24), QStringLiteral("right"),
                            FontSettings::regularFont, m_width, 0, left, NAME_TOP * s, DATE, false);
    addChild(tarih_txt);

    // The bubble starts one line of the name's face below the name line's top.
    const qreal bubbleTop = NAME_TOP * s + m_nameLine;

    msg_txt = new TextLabel(QStringLiteral("msg_txt"));
    const qreal textWidth = textWidthIn(own, m_width);
    const qreal textLeft = own ? left + m_width - OWN_TEXT_RIGHT * s - textWidth : left + OTHER_TEXT_LEFT * s;
    CreateTextField::action(msg_txt, entry.msg, FontSettings::textSize(29),
                            own ? QStringLiteral("right") : QStringLiteral("left"), FontSettings::regularFont,
                            textWidth, 0, textLeft, bubbleTop + TEXT_PADDING * s, Qt::white);

    bubble = new DisplayObject(QStringLiteral("bubble_mc"));
    DrawRoundRect::Action(bubble, m_width, msg_txt->textHeight() + 2 * TEXT_PADDING * s, CORNER_RADIUS, CORNER_RADIUS,
                          CORNER_RADIUS, CORNER_RADIUS, 0, Qt::white, own ? OWN_FILL : OTHER_FILL, 1);
    bubble->setPos(left, bubbleTop);
    addChild(bubble);
    addChild(msg_txt);
}
