#include "screens/list/InboxListClip.h"
#include "screens/list/SubjectLabel.h"
#include "data/Inbox_db.h"
#include "platform/display/Asset.h"
#include "platform/display/DataEvent.h"
#include "platform/display/PointerEvent.h"
#include "platform/display/TextLabel.h"
#include "settings/ColorSettings.h"
#include "settings/FontSettings.h"
#include "settings/GeneralSettings.h"
#include "utils/CreateTextField.h"
#include <QFontMetricsF>

namespace {
constexpr qreal INSET = 10;   // design pixels from the row's ends to its icons and texts
}  // namespace

InboxListClip::InboxListClip(int index, qreal width)
    : DisplayObject(QStringLiteral("InboxListClip")), bg_num(index), m_width(width)
{
}

qreal InboxListClip::subjectLimit() const
{
    return m_width - 30 * GeneralSettings::scaleFactor - (arrow ? arrow->width() : 0);
}

void InboxListClip::addedToStage()
{
    if (bg_num < 0 || bg_num >= Inbox_db::list_ar.size())
        return;
    const InboxMessage& row = Inbox_db::list_ar.at(bg_num);
    const qreal s = GeneralSettings::scaleFactor;
    const qreal height = HEIGHT * s;
    const qreal half = height / 2;
    const bool unread = row.okundu == QLatin1String("0");

    // The row's face takes its taps; the separator runs along its bottom.
    ColorSettings::textBackground(this, m_width, height, false);
    setFlag(QGraphicsItem::ItemClipsChildrenToShape, true);

    icon = new Asset(unread ? QStringLiteral("messageNewIcon") : QStringLiteral("messageReadIcon"));
    icon->setTapEnabled(false);
    icon->setScale(s);
    icon->setPos(INSET * s, (half - icon->height()) / 2 + 5 * s);
    addChild(icon);

    arrow = new Asset(QStringLiteral("rightIcon"));
    arrow->setTapEnabled(false);
    arrow->setScale(s);
    arrow->setPos(m_width - INSET * s - arrow->width(), (height - arrow->height()) / 2);
    addChild(arrow);

    // The texts are placed by their fonts' line heights, not by measuring them: a row out of view
    // lays out none of its texts until it is first shown (it clips its children to itself, so the
    // scene does not look at them either).
    const qreal nameLeft = icon->x() + icon->width() + 15 * s;
    const auto centreIn = [](TextLabel* label, qreal top, qreal band) {
        label->setY(top + (band - QFontMetricsF(label->font()).height()) / 2);
    };
    tarih_txt = new TextLabel(QStringLiteral("tarih_txt"));
    tarih_txt->setTapEnabled(false);
    CreateTextField::action(tarih_txt, row.tarih, FontSettings::textSize(22), QStringLiteral("right"),
                            FontSettings::regularFont, arrow->x() - 10 * s - nameLeft, 0, nameLeft, 0,
                            QColor(0xAA, 0xA9, 0xAF), false);
    centreIn(tarih_txt, 5 * s, half);
    addChild(tarih_txt);

    name_txt = new TextLabel(QStringLiteral("name_txt"));
    name_txt->setTapEnabled(false);
    CreateTextField::action(name_txt, row.name, FontSettings::textSize(28), QStringLiteral("left"),
                            FontSettings::semiBoldFont, arrow->x() - nameLeft, 0, nameLeft, 0,
                            QColor(0x30, 0x31, 0x31), false);
    centreIn(name_txt, 5 * s, half);
    addChild(name_txt);

    msg_txt = new SubjectLabel(QStringLiteral("msg_txt"));
    msg_txt->setTapEnabled(false);
    CreateTextField::action(msg_txt, QString(), FontSettings::textSize(26), QStringLiteral("left"),
                            unread ? FontSettings::semiBoldFont : FontSettings::regularFont, 0, 0, INSET * s, 0,
                            unread ? UNREAD_BLUE : READ_GREY, false);
    msg_txt->setSubject(row.msg, subjectLimit());
    centreIn(msg_txt, half - 5 * s, half);
    addChild(msg_txt);

    addEventListener(PointerEvent::CLICK, [this](Event&) {
        Inbox_db::list_selected = bg_num;
        DataEvent report(QString::number(bg_num));
        dispatchEvent(report);
    });
}

void InboxListClip::initialize() { setVisible(true); }

void InboxListClip::disposeTemporarily() { setVisible(false); }
