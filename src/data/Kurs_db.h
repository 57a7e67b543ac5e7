#pragma once
#include "data/KursRecord.h"
#include <QList>
#include <QString>

// The courses and the tapped course, shared by the course list and the course detail.
class Kurs_db {
public:
    static QList<KursRecord> list_ar;
    static int list_selected;
    static bool list_refresh;

    // The courses of a "courselist" reply, in reply order: one per piece between "|" that has at
    // least the twelve fields a course always carries (a shorter piece, such as a bare status
    // text, is no course). The picture path is put behind the image root; field 12 is not read,
    // field 13 is the link where the piece has one.
    static QList<KursRecord> readCourseList(const QString& reply);

    // The day and the month's first three letters of a course start "2016-09-03 13:00:00":
    // "3" and "EYL". A month outside 1-12 gives the empty text.
    static QString startDay(const QString& sbtarih);
    static QString startMonth(const QString& sbtarih);

    static void reset();
};
