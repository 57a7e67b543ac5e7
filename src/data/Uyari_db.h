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

    static void reset();
};
