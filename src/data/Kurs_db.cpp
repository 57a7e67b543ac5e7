/*
 * Parses course replies and prepares the parts of a start date for display. Unlike a reader that
 * fills the holder, readCourseList() returns the courses and leaves list_ar to its caller.
 */
#include "data/Kurs_db.h"
#include "data/Holders.h"
#include "net/service/ServiceReply.h"
#include "settings/GeneralSettings.h"
#include "utils/FormatUtil.h"

namespace {
const Holders::Registration registration(&Kurs_db::reset);
}  // namespace

QList<KursRecord> Kurs_db::list_ar;
int Kurs_db::list_selected;
bool Kurs_db::list_refresh;

namespace {
constexpr qsizetype COURSE_FIELDS = 12;

// Year, month and day of the date before the first blank.
QStringList dateParts(const QString& sbtarih)
{
    return sbtarih.section(u' ', 0, 0).split(u'-');
}
}  // namespace

QList<KursRecord> Kurs_db::readCourseList(const QString& reply)
{
    QList<KursRecord> courses;
    for (const ReplyRecord& r : ServiceReply::records(reply)) {
        // A piece of exactly twelve fields passes and gets an empty link, as field 13 lies beyond
        // its end.
        if (r.size() < COURSE_FIELDS)
            continue;
        KursRecord c;
        c.id = r.field(0);
        c.name = r.field(1);
        c.desc = r.field(2);
        c.yer = r.field(3);
        c.kbtarih = r.field(4);
        c.kdtarih = r.field(5);
        c.sbtarih = r.field(6);
        c.sdtarih = r.field(7);
        c.kapasite = r.field(8);
        c.katilim = r.field(9);
        c.img = GeneralSettings::IMG_PATH + r.field(10);
        c.st = r.field(11);
        c.link = r.field(13);
        courses.append(c);
    }
    return courses;
}

QString Kurs_db::startDay(const QString& sbtarih)
{
    // "2016-09-03 13:00:00" splits into "2016", "09" and "03"; value() gives an empty text when a
    // part is missing.
    const QString day = dateParts(sbtarih).value(2);
    // Only a leading zero is dropped: "03" becomes "3", while "10" stays whole.
    return day.startsWith(u'0') ? day.mid(1, 1) : day;
}

QString Kurs_db::startMonth(const QString& sbtarih)
{
    return FormatUtil::monthText(dateParts(sbtarih).value(1)).left(3);
}

void Kurs_db::reset()
{
    list_ar.clear();
    list_selected = -1;
    list_refresh = true;
}

// The start values are written once, in reset(), and applied when the program loads.
namespace {
[[maybe_unused]] const bool g_started = (Kurs_db::reset(), true);
}
