#pragma once
#include "data/KursRecord.h"
#include <QList>

// The courses and the tapped course, shared by the course list and the course detail.
class Kurs_db {
public:
    static QList<KursRecord> list_ar;
    static int list_selected;
    static bool list_refresh;

    static void reset();
};
