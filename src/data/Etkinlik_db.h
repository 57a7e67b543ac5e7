#pragma once
#include "data/EtkinlikRecord.h"
#include <QImage>
#include <QList>
#include <QString>

// The upcoming and past events, the tapped event and what the shell shares of the event shown.
class Etkinlik_db {
public:
    static QList<EtkinlikRecord> list_ar;
    static QList<EtkinlikRecord> gecmis_ar;
    static int list_selected;
    static bool list_refresh;

    static QString share_msg;    // the name of the event shown in the detail
    static QString share_link;   // the address of its picture
    static QImage share_img;     // a snapshot of its picture once fitted; null until then

    // The events of an "eventlist" (past false) or "pastevents" reply, one per non-empty piece:
    // the picture path behind the image root, a missing field empty; only past events read their
    // video link (field 9). Counts and status start at "0".
    static QList<EtkinlikRecord> readEvents(const QString& reply, bool past);

    // An "eventstatus" reply into the record: the first field is the member's status as sent,
    // each later "key:value" field with key 1 is the going count, key 2 the maybe count (the value
    // ends at a second ":"); other keys are ignored, in whatever order they come.
    static void readEventStatus(const QString& reply, EtkinlikRecord& record);

    // The member chose the status code ("1" going, "2" maybe, "3" not going): the counts step by
    // the status held before (from "0" or "3" into a count, from one count into the other or out
    // of it; any other status before steps nothing) and the record takes the code.
    static void applyStatusChoice(EtkinlikRecord& record, const QString& code);

    // A start text " 7 Nisan 2026 Salı 18:30": one leading blank dropped, then blank-separated
    // tokens: the day is the first, the month's label the second upper-cased by the plain Unicode
    // mapping (never the Turkish one) and cut to three letters, the time the fifth. A missing
    // token is the empty text.
    static QString startDay(const QString& btarih);
    static QString startMonth(const QString& btarih);
    static QString startTime(const QString& btarih);

    static void reset();
};
