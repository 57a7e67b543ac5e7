#pragma once
#include "data/IlanRecord.h"
#include <QList>

// The job ads and the tapped ad.
class Ilan_db {
public:
    static QList<IlanRecord> list_ar;
    static int list_selected;
    static bool list_refresh;

    static void reset();
};
