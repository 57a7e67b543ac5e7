/*
 * Builds one chat message of the open thread: a line with name and date, and under it a coloured
 * bubble sized to its text. Whose message it is decides the name, alignment, colour and fallback
 * text, and everything is read from Inbox_db::read_ar at the moment the clip reaches the stage.
 * Sizes are measured from labels already filled, so each label must be set up before anything is
 * placed by it.
 */
#include "screens/list/InboxReadListClip.h"
#include "data/Inbox_db.h"
#include "data/User_db.h"
#include "platform/display/Stage.h"
#include "platform/display/TextLabel.h"
#include "settings/FontSettings.h"
#include "settings/GeneralSettings.h"
#include "utils/CreateTextField.h"
#include "utils/DrawRoundRect.h"

InboxReadListClip::InboxReadListClip(int index, const QString& otherName)
    : DisplayObject(QStringLiteral("InboxReadListClip")), bg_num(index), m_otherName(otherName)
{
    // Bubbles take no taps; a press on them only starts a drag of the list.
    setTapEnabled(false);
    setTapChildren(false);
}

qreal InboxReadListClip::bubbleWidth()
{
    return Stage::current()->size().width() - 140 * GeneralSettings::scaleFactor;
}

void InboxReadListClip::addedToStage()
{
    // An index outside the thread leaves the clip empty, with its label and bubble pointers still
    // null.
    if (bg_num < 0 || bg_num >= Inbox_db::read_ar.size())
        return;
    const InboxReadMessage& message = Inbox_db::read_ar.at(bg_num);
    const qreal s = GeneralSettings::scaleFactor;
    const qreal width = bubbleWidth();
    // Only the id "0" marks the member's own message; any other value, an empty one included,
    // counts as the other side.
    own = message.id == QLatin1String("0");

    name_txt = new TextLabel(QStringLiteral("name_txt"));
    CreateTextField::action(name_txt, own ? User_db::NAME : m_otherName, FontSettings::textSize(29),
                            QStringLiteral("left"), FontSettings::semiBoldFont, width - 20 * s, 0, 0, 0,
                            QColor(0x43, 0x47, 0x53));
    addChild(name_txt);
    tarih_txt = new TextLabel(QStringLiteral("tarih_txt"));
    CreateTextField::action(tarih_txt, message.tarih, FontSettings::textSize(24), QStringLiteral("right"),
                            FontSettings::regularFont, width, 0, 0, 0, QColor(0xAA, 0xA9, 0xAF), false);
    // Centres the smaller date on the name's height: with a name 40 high and a date 32 high it
    // sits 4 lower than the name.
    tarih_txt->setY(name_txt->y() + (name_txt->textHeight() - tarih_txt->textHeight()) / 2);
    addChild(tarih_txt);

    bubble = new DisplayObject(QStringLiteral("bubble_mc"));
    bubble->setY(name_txt->textHeight());
    addChild(bubble);
    msg_txt = new TextLabel(QStringLiteral("msg_txt"));
    const QString text = !own && message.msg.isEmpty() ? UNANSWERED : message.msg;
    CreateTextField::action(msg_txt, text, FontSettings::textSize(29), own ? QStringLiteral("right") : QStringLiteral("left"),
                            FontSettings::regularFont, width - 20 * s, 0, 10 * s, 20 * s, Qt::white);
    // The text starts 20 down inside the bubble, so adding 40 to its height leaves 20 below it as
    // well.
    DrawRoundRect::Action(bubble, width, msg_txt->textHeight() + 40 * s, 14, 14, 14, 14, 0, Qt::white,
                          own ? OWN_GREEN : OTHER_BLUE, 1);
    bubble->addChild(msg_txt);
}

void InboxReadListClip::initialize() { setVisible(true); }

void InboxReadListClip::disposeTemporarily() { setVisible(false); }
