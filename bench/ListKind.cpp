/*
 * Holds the table of list kinds: how to fill a kind's records, how to make its list view, and its
 * floor, which lays the same rows out directly. A floor function sets the edges and margins and
 * supplies a function for row i, which reads the data holder when it is called, places texts from
 * the top down and derives positions and height from what text() and cut() return. The row
 * functions keep no copy of the records, so the holder must be filled, and the scale factor set,
 * before a row is asked for.
 */
#include "ListKind.h"
#include "BenchEnvironment.h"
#include "BenchRecords.h"
#include "StraightIcons.h"
#include "component/ReplyBar/ReplyBar.h"
#include "data/Anket_db.h"
#include "data/Bildirim_db.h"
#include "data/Ilan_db.h"
#include "data/Inbox_db.h"
#include "data/Kurs_db.h"
#include "data/Mevzuat_db.h"
#include "data/SSS_db.h"
#include "data/User_db.h"
#include "screens/AnketList.h"
#include "screens/BildirimList.h"
#include "screens/IlanList.h"
#include "screens/InboxList.h"
#include "screens/InboxReadList.h"
#include "screens/KursList.h"
#include "screens/MevzuatList.h"
#include "screens/SSSList.h"
#include "screens/SSSOkuList.h"
#include "screens/list/InboxListClip.h"
#include "screens/list/InboxReadListClip.h"
#include "screens/list/SSSListClip.h"
#include "screens/list/SSSOkuListClip.h"
#include "settings/ColorSettings.h"
#include "settings/FontSettings.h"
#include "settings/GeneralSettings.h"
#include "utils/ScreenFrame.h"
#include <QFontMetricsF>

// Each floor's rows follow the list's rows of the same records: their texts in the same faces,
// sizes, widths and places, their icons, separators and bubbles. Sizes are device pixels of the
// benchmarks' screen.
namespace {
// Read on each call and not kept in a constant, because BenchStage sets the scale factor only when
// a stage is built.
qreal s() { return GeneralSettings::scaleFactor; }
qreal screenWidth() { return BenchEnvironment::SCREEN.width(); }
qreal screenHeight() { return BenchEnvironment::SCREEN.height(); }
qreal titleBar() { return ScreenFrame::TITLE_BAR_HEIGHT * s(); }

// Sizes are handed over without s(); textSize() is what turns them into the font's size.
QFont semi(qreal size) { return FontSettings::font(FontSettings::semiBoldFont, FontSettings::textSize(size)); }
QFont regular(qreal size) { return FontSettings::font(FontSettings::regularFont, FontSettings::textSize(size)); }
// Lets a label of one line be centred before it is laid out.
qreal lineHeight(const QFont& font) { return QFontMetricsF(font).height(); }

const QColor TITLE(0x30, 0x31, 0x31);
const QColor SEPARATOR(0xB8, 0xBB, 0xBC);
const QColor PALE(0xAA, 0xA9, 0xAF);
const QColor NAME(0x43, 0x47, 0x53);

// The separator along a row's foot (the row's own face is transparent).
void separator(StraightRow& row, qreal width) { row.fill(QRectF(0, row.height - 2, width, 2), SEPARATOR); }

// A row of a reference list or of the surveys: an icon at its left (or none), one or two labels,
// the arrow at its right end, centred on the row's height.
void iconsAtEnds(StraightRow& row, qreal width, const QImage* left)
{
    // The height must be set before this call, as the icons' places and the separator all follow
    // from it. A null image leaves the left end empty, as in the legislation rows.
    if (left)
        row.icon(*left, QPointF(10 * s(), (row.height - left->height()) / 2));
    const QImage& right = StraightIcons::get(QStringLiteral("rightIcon"));
    row.icon(right, QPointF(width - 10 * s() - right.width(), (row.height - right.height()) / 2));
    separator(row, width);
}

// What the floors have in common. The bottom bar's height is expected already multiplied by s(),
// unlike the design sizes written out here.
StraightList::Shape underTitleBar(int count, qreal bottomBar)
{
    StraightList::Shape shape;
    shape.count = count;
    shape.viewTop = titleBar();
    shape.viewBottom = screenHeight() - bottomBar;
    shape.firstTop = 20 * s();
    shape.left = 20 * s();
    return shape;
}

StraightList::Shape surveysFloor(int count)
{
    StraightList::Shape shape = underTitleBar(count, 0);
    shape.row = [](int i) {
        StraightRow row;
        // The shape's left margin of 20 and the same at the right. The other floors with this
        // width rely on the same pair, so a change of shape.left has to be matched here.
        const qreal width = screenWidth() - 40 * s();
        const QImage& icon = StraightIcons::get(QStringLiteral("anketIcon"), 1, ColorSettings::logo_color);
        const qreal h = row.text(Anket_db::list_ar.at(i).name, semi(26), TITLE,
                                 QPointF(20 * s() + icon.width(), 30 * s()), width - 90 * s());
        // The text decides the height, with 30 above and below it: at a scale of 1, a text 70 high
        // makes a row of 130. It has to be known before the icons are centred.
        row.height = 30 * s() + h + 30 * s();
        iconsAtEnds(row, width, &icon);
        return row;
    };
    return shape;
}

StraightList::Shape noticesFloor(int count)
{
    StraightList::Shape shape = underTitleBar(count, 0);
    shape.lastMargin = 20 * s();
    shape.row = [](int i) {
        const BildirimRecord& notice = Bildirim_db::list_ar.at(i);
        StraightRow row;
        row.gapAfter = 20 * s();
        const qreal width = screenWidth() - 40 * s();
        const QImage& icon = StraightIcons::get(QStringLiteral("bildirimIcon"), notice.picture(), ColorSettings::logo_color);
        const QImage& mark = StraightIcons::get(QStringLiteral("linkIcon"), 1, ColorSettings::logo_color);
        // The mark's place is reserved in rows without a link too, so the text column has the same
        // width whether or not the mark is drawn.
        const qreal markX = width - mark.width();
        const qreal textX = icon.width() + 20 * s();
        // Leaves 20 between the text and the mark.
        const qreal textWidth = markX - 20 * s() - textX;
        row.icon(icon, QPointF(0, 20 * s()));
        if (!notice.web.isEmpty())
            row.icon(mark, QPointF(markX, 20 * s()));
        const qreal msg = row.text(notice.msg, notice.bold ? semi(26) : regular(26),
                                   notice.bold ? QColor(0, 0, 0) : QColor(0x2C, 0x2C, 0x2C), QPointF(textX, 20 * s()),
                                   textWidth);
        // The date goes under the message however many lines that took, so it can be placed only
        // once the message's height is known.
        const qreal dateTop = 20 * s() + msg + 10 * s();
        const qreal date = row.text(notice.tarih, regular(22),
                                    notice.bold ? QColor(0x41, 0x41, 0x41) : QColor(0x88, 0x8A, 0x8B),
                                    QPointF(textX, dateTop), textWidth, Qt::AlignRight);
        // The taller of the text column and the picture decides. At a scale of 1, a message 30
        // high and a date 26 high end at 86, while a picture 80 high ends at 100, so the row
        // becomes 120.
        row.height = std::max(dateTop + date, 20 * s() + icon.height()) + 20 * s();
        separator(row, width);
        return row;
    };
    return shape;
}

StraightList::Shape conversationsFloor(int count)
{
    StraightList::Shape shape = underTitleBar(count, 0);
    shape.lastMargin = 10 * s();
    shape.row = [](int i) {
        const InboxMessage& message = Inbox_db::list_ar.at(i);
        // The unread state changes the icon, the subject's face and its colour, but no height.
        const bool unread = message.okundu == QLatin1String("0");
        StraightRow row;
        const qreal width = screenWidth() - 40 * s();
        // The height is fixed here and does not follow the texts, so the halves can be worked out
        // first.
        row.height = InboxListClip::HEIGHT * s();
        // Height and gap add up to exactly one ROW_PITCH.
        row.gapAfter = (InboxList::ROW_PITCH - InboxListClip::HEIGHT) * s();
        const qreal half = row.height / 2;
        const QImage& icon = StraightIcons::get(unread ? QStringLiteral("messageNewIcon") : QStringLiteral("messageReadIcon"));
        const QImage& arrow = StraightIcons::get(QStringLiteral("rightIcon"));
        const qreal arrowX = width - 10 * s() - arrow.width();
        separator(row, width);
        row.icon(icon, QPointF(10 * s(), (half - icon.height()) / 2 + 5 * s()));
        row.icon(arrow, QPointF(arrowX, (row.height - arrow.height()) / 2));
        const qreal nameLeft = 10 * s() + icon.width() + 15 * s();
        const auto centred = [](const QFont& font, qreal top, qreal band) { return top + (band - lineHeight(font)) / 2; };
        // Date and name share the upper band. The date is aligned to the right and ends 10 before
        // the arrow, the name starts at the left, and each is centred with its own font's height.
        row.text(message.tarih, regular(22), PALE, QPointF(nameLeft, centred(regular(22), 5 * s(), half)),
                 arrowX - 10 * s() - nameLeft, Qt::AlignRight, false);
        row.text(message.name, semi(28), TITLE, QPointF(nameLeft, centred(semi(28), 5 * s(), half)), arrowX - nameLeft,
                 Qt::AlignLeft, false);
        const QFont subject = unread ? semi(26) : regular(26);
        // The subject's band starts 5 above the middle while the upper one starts 5 below the
        // row's top, which brings the two lines closer together than the plain halves would.
        row.cut(message.msg, subject, unread ? InboxListClip::UNREAD_BLUE : InboxListClip::READ_GREY,
                QPointF(10 * s(), centred(subject, half - 5 * s(), half)), width - 30 * s() - arrow.width());
        return row;
    };
    return shape;
}

StraightList::Shape bubblesFloor(int count)
{
    StraightList::Shape shape = underTitleBar(count, InboxReadList::BOTTOM * s());
    // A thread is the one kind here laid out from its end.
    shape.fromEnd = true;
    // Zero because the rows set their own x, which depends on the side they belong to.
    shape.left = 0;
    shape.lastMargin = 20 * s();
    shape.row = [](int i) {
        const InboxReadMessage& message = Inbox_db::read_ar.at(i);
        // This id tells the side and is not a key of the message: BenchRecords::thread() gives "0"
        // to the member's own messages.
        const bool own = message.id == QLatin1String("0");
        const qreal width = screenWidth() - 140 * s();
        StraightRow row;
        // At a scale of 1 on the 1080-wide screen a row is 940 wide: an own one starts at 120 and
        // ends 20 before the right edge, another's starts at 20.
        row.x = own ? screenWidth() - 20 * s() - width : 20 * s();
        row.gapAfter = InboxReadList::GAP * s();
        // The bubble starts where the name's line ends, so this height places the text and the
        // fill alike.
        const qreal nameLine = lineHeight(semi(29));
        row.text(own ? User_db::NAME : QStringLiteral("Başkan"), semi(29), NAME, QPointF(0, 0), width - 20 * s(),
                 Qt::AlignLeft, false);
        // The smaller date is centred on the name's line, not set to its top.
        row.text(message.tarih, regular(24), PALE, QPointF(0, (nameLine - lineHeight(regular(24))) / 2), width,
                 Qt::AlignRight, false);
        // A row paints its fills under its texts: the bubble goes under the text it is made to fit.
        const qreal h = row.text(message.msg, regular(29), Qt::white, QPointF(10 * s(), nameLine + 20 * s()),
                                 width - 20 * s(), own ? Qt::AlignRight : Qt::AlignLeft);
        // The text starts 20 below the bubble's top, so a bubble 40 higher than the text leaves 20
        // below it as well.
        row.fill(QRectF(0, nameLine, width, h + 40 * s()), own ? InboxReadListClip::OWN_GREEN : InboxReadListClip::OTHER_BLUE,
                 14);
        row.height = nameLine + h + 40 * s();
        return row;
    };
    return shape;
}

StraightList::Shape topicsFloor(int count)
{
    StraightList::Shape shape = underTitleBar(count, 130 * s());
    shape.row = [](int i) {
        const SSSRecord& topic = SSS_db::list_ar.at(i);
        StraightRow row;
        const qreal width = screenWidth() - 40 * s();
        // Fixed, so the two lines are placed by fractions of it and not by measured text.
        row.height = SSSListClip::ROW_HEIGHT * s();
        row.gapAfter = SSSListClip::ROW_GAP * s();
        const QImage& ask = StraightIcons::get(QStringLiteral("askIcon"), 1, ColorSettings::logo_color);
        const QImage& right = StraightIcons::get(QStringLiteral("rightIcon"));
        separator(row, width);
        row.icon(ask, QPointF(10 * s(), (row.height - ask.height()) / 2));
        row.icon(right, QPointF(width - 10 * s() - right.width(), (row.height - right.height()) / 2));
        const qreal textLeft = 20 * s() + ask.width();
        // The title is centred on a quarter of the height, and cut() keeps it to its place however
        // long it is.
        row.cut(topic.msg, semi(28), TITLE, QPointF(textLeft, row.height / 4 - lineHeight(semi(28)) / 2),
                width - 150 * s());
        // The middle of the second line, raised by 10 from three quarters: with a height of 120 at
        // a scale of 1, the title is centred on 30 and this line on 80.
        const qreal second = row.height * 3 / 4 - 10 * s();
        row.text(topic.name, regular(22), QColor(0x88, 0x8A, 0x8B), QPointF(textLeft, second - lineHeight(regular(22)) / 2),
                 width - 120 * s(), Qt::AlignLeft, false);
        // The box starts at 0 because only its right edge matters, which lies 5 before the arrow.
        row.text(topic.tarih, regular(22), QColor(0xD3, 0xD3, 0xD3), QPointF(0, second - lineHeight(regular(22)) / 2),
                 width - 10 * s() - right.width() - 5 * s(), Qt::AlignRight, false);
        return row;
    };
    return shape;
}

// The topic's header (its four boxes of caption and value) as the first row, then the answers.
StraightList::Shape answersFloor(int count)
{
    // One row more than there are answers, since entry 0 of read_ar is the topic. That entry
    // exists only when BenchRecords::answers() was given a count above 0.
    StraightList::Shape shape = underTitleBar(count + 1, (ReplyBar::HEIGHT + 10) * s());
    shape.lastMargin = 20 * s();
    shape.row = [](int i) {
        const SSSReadRecord& entry = SSS_db::read_ar.at(i);
        StraightRow row;
        if (i == 0) {
            const qreal width = screenWidth() - 40 * s();
            qreal top = 0;
            const QList<QPair<QString, QString>> blocks = {{QStringLiteral("Gönderen"), entry.senderName},
                                                           {QStringLiteral("Tarih"), entry.tarih},
                                                           {QStringLiteral("Konu Başlığı"), entry.title},
                                                           {QStringLiteral("Konu"), entry.msg}};
            // Each block moves top on for the next one. At a scale of 1, a caption 28 high and a
            // value 34 high put the value from 43 to 77, the separator from 80 to 82 and the next
            // block at 102.
            for (const auto& [caption, value] : blocks) {
                const qreal c = row.text(caption, regular(23), QColor(0x88, 0x8A, 0x8B), QPointF(0, top), width);
                const qreal v = row.text(value, semi(28), QColor(0x55, 0x55, 0x55), QPointF(0, top + c + 15 * s()), width);
                top += c + v + 20 * s();
                row.fill(QRectF(0, top - 2, width, 2), SEPARATOR);
                top += 20 * s();
            }
            // Takes back the space added after the last block, as gapAfter provides it: four
            // blocks of 102 make a header of 388.
            row.height = top - 20 * s();
            row.gapAfter = 20 * s();
            return row;
        }
        // Decided by the sender's id against the member that BenchRecords::answers() sets, not by
        // a flag in the record as in the thread.
        const bool own = entry.senderId == User_db::IDENT_ID;
        const qreal width = screenWidth() - 140 * s();
        // The shift to the right happens inside the row and row.x stays untouched, so name, date,
        // bubble and text all have to include it.
        const qreal left = own ? SSSOkuListClip::OWN_OFFSET * s() : 0;
        const qreal nameLine = lineHeight(semi(29));
        row.gapAfter = 50 * s();
        row.text(entry.senderName, semi(29), NAME, QPointF(left, 10 * s()), width - 20 * s());
        row.text(entry.tarih, regular(24), PALE, QPointF(left, 10 * s()), width, Qt::AlignRight, false);
        const qreal bubbleTop = 10 * s() + nameLine;
        const qreal textWidth = own ? width - 40 * s() : width - 20 * s();
        // For an own answer this comes to left + 10, because the text is 40 narrower than the
        // bubble: its right edge lies 30 inside the bubble, against 10 on the other side.
        const qreal textLeft = own ? left + width - 30 * s() - textWidth : left + 10 * s();
        const qreal h = row.text(entry.msg, regular(29), Qt::white, QPointF(textLeft, bubbleTop + 20 * s()), textWidth,
                                 own ? Qt::AlignRight : Qt::AlignLeft);
        row.fill(QRectF(left, bubbleTop, width, h + 40 * s()), own ? SSSOkuListClip::OWN_FILL : SSSOkuListClip::OTHER_FILL, 14);
        // The bubble's full height counts, which is the text's and 20 above and below it.
        row.height = bubbleTop + h + 40 * s();
        return row;
    };
    return shape;
}

StraightList::Shape legislationFloor(int count)
{
    StraightList::Shape shape = underTitleBar(count, 0);
    shape.lastMargin = 40 * s();
    shape.row = [](int i) {
        StraightRow row;
        const qreal width = screenWidth() - 40 * s();
        // There is no icon at the left, so the text starts just 10 inside the row.
        const qreal h = row.text(Mevzuat_db::list_ar.at(i).title, semi(26), TITLE, QPointF(10 * s(), 30 * s()),
                                 width - 90 * s());
        row.height = 30 * s() + h + 30 * s();
        iconsAtEnds(row, width, nullptr);
        return row;
    };
    return shape;
}

StraightList::Shape adsFloor(int count)
{
    StraightList::Shape shape = underTitleBar(count, 130 * s());
    shape.lastMargin = 40 * s();
    shape.row = [](int i) {
        const IlanRecord& ad = Ilan_db::list_ar.at(i);
        StraightRow row;
        const qreal width = screenWidth() - 40 * s();
        const QImage& icon = StraightIcons::get(QStringLiteral("baretIcon"));
        const qreal x = 20 * s() + icon.width();
        const qreal firm = row.text(ad.firma, semi(26), TITLE, QPointF(x, 30 * s()), width - 150 * s());
        const qreal field = row.text(ad.alan, semi(24), QColor(0x93, 0x99, 0xA5), QPointF(x, 30 * s() + firm + 20 * s()),
                                     width - 90 * s());
        // The last 40 are the 20 between firm and field and 20 below the field. With heights of 35
        // and 32 at a scale of 1 the row is 137 high.
        row.height = 30 * s() + firm + field + 40 * s();
        iconsAtEnds(row, width, &icon);
        return row;
    };
    return shape;
}

StraightList::Shape coursesFloor(int count)
{
    StraightList::Shape shape = underTitleBar(count, 130 * s());
    shape.lastMargin = 20 * s();
    shape.row = [](int i) {
        const KursRecord& c = Kurs_db::list_ar.at(i);
        StraightRow row;
        row.gapAfter = 20 * s();
        const qreal w = screenWidth() - 40 * s();
        // The picture's place has the proportions 16 to 9: a row 1040 wide gives it 585. The texts
        // below are all placed from this edge.
        const qreal p = w * 9 / 16;
        // The column starts at 170, so this width ends it 10 before the row's right edge.
        const qreal textWidth = w - 180 * s();
        const QColor grey(0x78, 0x7E, 0x8B);
        // Day and month are centred in a column from 20 to 160, left of the course's texts.
        const qreal day = row.text(Kurs_db::startDay(c.sbtarih), semi(44), Qt::black, QPointF(20 * s(), p + 20 * s()),
                                   140 * s(), Qt::AlignHCenter);
        const qreal monthTop = p + 20 * s() + day + 5 * s();
        const qreal month = row.text(Kurs_db::startMonth(c.sbtarih), semi(38), QColor(0xCC, 0, 0),
                                     QPointF(20 * s(), monthTop), 140 * s(), Qt::AlignHCenter);
        const qreal name = row.cut(c.name, semi(30), Qt::black, QPointF(170 * s(), p + 20 * s()), textWidth);
        const qreal placeTop = p + 20 * s() + name + 5 * s();
        const qreal place = row.cut(c.yer, regular(28), grey, QPointF(170 * s(), placeTop), textWidth);
        const qreal thirdTop = placeTop + place + 5 * s();
        const qreal third = row.text(QStringLiteral("Kapasite ") + c.kapasite + QStringLiteral(" Kişi"), regular(28), grey,
                                     QPointF(170 * s(), thirdTop), textWidth);
        // The longer column decides, but never less than 130 under the picture. At a scale of 1, a
        // month ending at p + 122 and a third line ending at p + 132 give p + 152.
        row.height = std::max(p + 130 * s(), std::max(monthTop + month, thirdTop + third) + 20 * s());
        // The white face, the border lines and the placeholder go under the texts.
        const QImage& icon = StraightIcons::get(QStringLiteral("kursIcon"));
        // Stands in the middle of the picture's place, since BenchStage has the transport hold the
        // pictures.
        row.icon(icon, QPointF((w - icon.width()) / 2, (p - icon.height()) / 2));
        const QColor line(0xCC, 0xCC, 0xCC);
        row.fill(QRectF(0, 0, w, row.height), Qt::white);
        // The right and bottom lines lie just outside the face, at x = w and y = row.height; the
        // extra pixel of length makes the lines meet in the corners.
        row.fill(QRectF(0, 0, w + 1, 1), line);
        row.fill(QRectF(0, 0, 1, row.height + 1), line);
        row.fill(QRectF(w, 0, 1, row.height + 1), line);
        row.fill(QRectF(0, row.height, w + 1, 1), line);
        // Two pixels across the picture's lower edge, one on either side of it.
        row.fill(QRectF(0, p - 1, w, 2), line);
        return row;
    };
    return shape;
}

// A list view the benchmarks make as its screen makes it.
template <class List> ListView* made() { return new List(); }
}  // namespace

// The table is built on the first call and lives until the program ends, so a reference to an
// entry, such as the one KindFixture keeps, stays valid.
const std::vector<ListKind>& ListKind::all()
{
    static const std::vector<ListKind> kinds = {
        {QStringLiteral("plain"), BenchRecords::surveys, made<AnketList>, surveysFloor},
        {QStringLiteral("notices"), BenchRecords::notices, made<BildirimList>, noticesFloor},
        {QStringLiteral("conversations"), BenchRecords::conversations, made<InboxList>, conversationsFloor},
        {QStringLiteral("bubbles"), BenchRecords::thread,
         [] {
             auto* list = new InboxReadList();
             // The list has to be told the other side's name; it is the one that
             // BenchRecords::thread() writes and bubblesFloor() draws.
             list->setOtherName(QStringLiteral("Başkan"));
             return static_cast<ListView*>(list);
         },
         bubblesFloor, true},
        {QStringLiteral("topics"), BenchRecords::topics, made<SSSList>, topicsFloor},
        {QStringLiteral("answers"), BenchRecords::answers, made<SSSOkuList>, answersFloor},
        {QStringLiteral("legislation"), BenchRecords::legislation, made<MevzuatList>, legislationFloor},
        {QStringLiteral("jobads"), BenchRecords::ads, made<IlanList>, adsFloor},
        {QStringLiteral("courses"), BenchRecords::courses, made<KursList>, coursesFloor},
    };
    return kinds;
}
