#pragma once
#include "data/UyariRecord.h"
#include <QList>
#include <QString>

// The member's certificate cards (SİM first, then İTB), filled from the "simitb" reply.
class Uyari_db {
public:
    static QList<UyariRecord> list_ar;
    static bool list_refresh;

    // The alert of a days-left field: "Son <days> Gün" when it reads as a number below 30, with
    // the days exactly as received; otherwise empty.
    static QString alertMessage(const QString& days);

    // Reads a "simitb" reply, one record of "~"-separated fields counted from 1:
    //   1 SİM flag, 2 SİM date, 3 SİM days left, 4 İTB number (its flag), 5 İTB date, 6 İTB days left.
    // Replaces list_ar with the cards whose flag is not "0" and whose days left read as a number
    // above 0 (a missing flag counts as set, a missing days field as 0); marks the list for
    // reloading. "r=x" (no certificates) is the caller's to handle first.
    static void readCertificates(const QString& reply);

    // The warnings screen's own reading of the same reply, which differs in the İTB card:
    //   SİM card when field 1 is not "0" and field 3 reads as a number above 0 (its date field 2,
    //   its alert from field 3);
    //   İTB card whenever field 6 is present and not empty, "0" too: field 6 as its one line, no
    //   dates ("-1"), no alert.
    // Replaces list_ar with those cards and marks the list for reloading.
    static void readWarnings(const QString& reply);

    static void reset();
};
