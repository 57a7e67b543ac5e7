/*
 * Draws one tile of a grid, with an icon, a name and a count badge, from either the main menu or
 * the inbox's list of contacts. The mode fixed at construction chooses the source; readRow brings
 * both kinds into one row copy, from which drawing, badge and tap report then work. The badge is
 * built once by drawCounter and then sized, placed or hidden by countUpdate, which needs the icon
 * already in position.
 */
#include "screens/list/MenuListClip.h"
#include "data/Inbox_db.h"
#include "data/Menu_db.h"
#include "platform/display/Asset.h"
#include "platform/display/DataEvent.h"
#include "platform/display/PointerEvent.h"
#include "platform/display/TextLabel.h"
#include "settings/ColorSettings.h"
#include "settings/FontSettings.h"
#include "settings/GeneralSettings.h"
#include "utils/CreateTextField.h"
#include "utils/FormatUtil.h"
#include <QPainterPath>

// Any mode other than INBOX becomes MENU, so the later code has just two cases to tell apart.
MenuListClip::MenuListClip(int index, qreal tileWidth, qreal tileHeight, const QString& mode)
    : DisplayObject(QStringLiteral("menu_clip")), bg_num(index), m_width(tileWidth), m_height(tileHeight),
      m_mode(mode == INBOX ? INBOX : MENU)
{
}

// Returns false for an index outside the chosen list; addedToStage then draws nothing and attaches
// no listener.
bool MenuListClip::readRow()
{
    if (m_mode == INBOX) {
        if (bg_num < 0 || bg_num >= Inbox_db::new_ar.size())
            return false;
        const InboxContact& c = Inbox_db::new_ar.at(bg_num);
        m_row = {c.id, c.name, c.bg, c.count};
        return true;
    }
    if (bg_num < 0 || bg_num >= Menu_db::list_ar.size())
        return false;
    const MenuEntry& e = Menu_db::list_ar.at(bg_num);
    // The menu's id is a number and is turned into text here, so that a tap reports a string in
    // both modes.
    m_row = {QString::number(e.id), e.name, e.bg, e.count};
    return true;
}

void MenuListClip::addedToStage()
{
    if (!readRow())
        return;
    const qreal s = GeneralSettings::scaleFactor;

    // A white face inside a one-pixel outline, whatever the scale.
    auto* bg = new DisplayObject(QStringLiteral("menu_bg"));
    // The outline is what the smaller white rectangle leaves uncovered: in a tile 200 wide, white
    // runs from 1 to 199.
    bg->graphics().fillRect(QRectF(0, 0, m_width, m_height), ColorSettings::text_blue);
    bg->graphics().fillRect(QRectF(1, 1, m_width - 2, m_height - 2), Qt::white);
    addChild(bg);

    icon = new Asset(QStringLiteral("IconBg"), QStringLiteral("IconBg"));
    icon->setTapEnabled(false);
    icon->setScale(s);
    icon->setFrame(m_row.bg);
    icon->setTint(ColorSettings::text_blue);
    icon->setPos((m_width - icon->width()) / 2, 30 * s);
    addChild(icon);

    name_txt = new TextLabel(QStringLiteral("name_txt"));
    name_txt->setTapEnabled(false);
    CreateTextField::action(name_txt, m_row.name, FontSettings::textSize(28), QStringLiteral("center"),
                            FontSettings::regularFont, m_width, 0, 0, icon->y() + icon->height() + 30 * s,
                            QColor(0x66, 0x66, 0x66), true);
    addChild(name_txt);

    // In this order, since countUpdate returns at once while counter_mc is null.
    drawCounter();
    countUpdate();

    // The reported id comes from the copied row, so it is the one drawn even if the list has
    // changed since. Only the inbox also notes the index as the selected contact.
    addEventListener(PointerEvent::CLICK, [this](Event&) {
        if (m_mode == INBOX)
            Inbox_db::kime_selected = bg_num;
        DataEvent report(m_row.id);
        dispatchEvent(report);
    });
}

void MenuListClip::drawCounter()
{
    counter_mc = new DisplayObject(QStringLiteral("counter_mc"));
    counter_mc->setTapEnabled(false);
    counter_mc->setTapChildren(false);
    // countUpdate finds the disc again by the name "counter_bg", so the two places must agree.
    auto* disc = new Asset(QStringLiteral("counter_mc"), QStringLiteral("counter_bg"));
    counter_mc->addChild(disc);
    my_txt = new TextLabel(QStringLiteral("my_txt"));
    counter_mc->addChild(my_txt);
    addChild(counter_mc);
}

// Shows the count held in m_row, not the current one in the data holder. It can run repeatedly,
// because each run resets what the last one drew.
void MenuListClip::countUpdate()
{
    if (!counter_mc)
        return;
    const double count = m_row.count;
    // NaN compares false: a count that is no number hides the badge too.
    if (!(count > 0)) {
        counter_mc->setVisible(false);
        return;
    }
    const qreal s = GeneralSettings::scaleFactor;
    auto* disc = static_cast<Asset*>(counter_mc->childByName(QStringLiteral("counter_bg")));
    const QSizeF natural = disc->naturalSize();
    // The very wide box lets the number be measured at its full length; the real width is set once
    // disc or pill is chosen.
    CreateTextField::action(my_txt, FormatUtil::numberText(count), 22 * s, QStringLiteral("center"),
                            FontSettings::semiBoldFont, 1000 * s, 0, 0, 0, Qt::white, false);
    disc->setScale(s);
    const qreal height = natural.height() * s;
    qreal width = natural.width() * s;
    // A number too wide for the disc gets a pill of the disc's colour instead.
    counter_mc->graphics().clear();
    // An earlier run may have hidden the disc behind a pill, so it is shown again before the width
    // is tested.
    disc->setVisible(true);
    // The number needs 8 free on each side. At scale 1 with a disc 30 wide, a text 12 wide needs
    // 28 and keeps the disc, while one 20 wide needs 36 and gets a pill of that width.
    if (my_txt->textWidth() + 16 * s > width) {
        width = my_txt->textWidth() + 16 * s;
        QPainterPath pill;
        pill.addRoundedRect(QRectF(0, 0, width, height), height / 2, height / 2);
        counter_mc->graphics().fillPath(pill, QColor(0xE0, 0x26, 0x2F));
        disc->setVisible(false);
    }
    my_txt->setBoxWidth(width);
    my_txt->setPos(0, (height - my_txt->textHeight()) / 2);
    // Centred on the icon's top-right corner.
    counter_mc->setPos(icon->x() + icon->width() - width / 2, icon->y() - height / 2);
    counter_mc->setVisible(true);
}

void MenuListClip::initialize() { setVisible(true); }

void MenuListClip::disposeTemporarily() { setVisible(false); }
