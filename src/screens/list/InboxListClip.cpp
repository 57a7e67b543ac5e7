#include "screens/list/InboxListClip.h"
#include "data/Inbox_db.h"
#include "platform/display/Asset.h"
#include "platform/display/DataEvent.h"
#include "platform/display/PointerEvent.h"
#include "platform/display/TextLabel.h"
#include "settings/ColorSettings.h"
#include "settings/FontSettings.h"
#include "settings/GeneralSettings.h"
#include "utils/CreateTextField.h"

namespace {
const QString DOTS = QStringLiteral("...");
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

QString InboxListClip::subjectCut(const QString& subject, qreal limit,
                                  const std::function<qreal(const QString&)>& widthOf)
{
    if (widthOf(subject) <= limit)
        return subject;
    // Cut points between characters, never inside a surrogate pair; the whole text is the last.
    QList<qsizetype> cuts;
    for (qsizetype i = 0; i <= subject.size(); ++i)
        if (i == 0 || i == subject.size() || !subject.at(i - 1).isHighSurrogate())
            cuts.append(i);
    // The first prefix that with "..." is not narrower than the limit; the one before it is shown.
    // A longer prefix is never narrower, so the first one is found by halving; the whole text with
    // "..." is wider than the text, which is wider than the limit.
    qsizetype low = 0;
    qsizetype high = cuts.size() - 1;
    while (low < high) {
        const qsizetype mid = (low + high) / 2;
        if (widthOf(subject.left(cuts.at(mid)) + DOTS) >= limit)
            high = mid;
        else
            low = mid + 1;
    }
    return subject.left(low > 0 ? cuts.at(low - 1) : 0) + DOTS;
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

    const qreal nameLeft = icon->x() + icon->width() + 15 * s;
    tarih_txt = new TextLabel(QStringLiteral("tarih_txt"));
    tarih_txt->setTapEnabled(false);
    CreateTextField::action(tarih_txt, row.tarih, FontSettings::textSize(22), QStringLiteral("right"),
                            FontSettings::regularFont, arrow->x() - 10 * s - nameLeft, 0, nameLeft, 0,
                            QColor(0xAA, 0xA9, 0xAF), false);
    tarih_txt->setY((half - tarih_txt->textHeight()) / 2 + 5 * s);
    addChild(tarih_txt);

    name_txt = new TextLabel(QStringLiteral("name_txt"));
    name_txt->setTapEnabled(false);
    CreateTextField::action(name_txt, row.name, FontSettings::textSize(28), QStringLiteral("left"),
                            FontSettings::semiBoldFont, m_width, 0, nameLeft, 0, QColor(0x30, 0x31, 0x31), false);
    name_txt->setY((half - name_txt->textHeight()) / 2 + 5 * s);
    addChild(name_txt);

    msg_txt = new TextLabel(QStringLiteral("msg_txt"));
    msg_txt->setTapEnabled(false);
    CreateTextField::action(msg_txt, QString(), FontSettings::textSize(26), QStringLiteral("left"),
                            unread ? FontSettings::semiBoldFont : FontSettings::regularFont, m_width, 0, INSET * s, 0,
                            unread ? UNREAD_BLUE : READ_GREY, false);
    msg_txt->setText(subjectCut(row.msg, subjectLimit(), [this](const QString& text) {
        msg_txt->setText(text);
        return msg_txt->textWidth();
    }));
    msg_txt->setY(half + (half - msg_txt->textHeight()) / 2 - 5 * s);
    addChild(msg_txt);

    addEventListener(PointerEvent::CLICK, [this](Event&) {
        Inbox_db::list_selected = bg_num;
        DataEvent report(QString::number(bg_num));
        dispatchEvent(report);
    });
}

void InboxListClip::initialize() { setVisible(true); }

void InboxListClip::disposeTemporarily() { setVisible(false); }
