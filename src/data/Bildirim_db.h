#pragma once
#include "data/BildirimRecord.h"
#include <QList>

// The chamber's notifications, in reply order.
class Bildirim_db {
public:
    static QList<BildirimRecord> list_ar;
    static bool list_refresh;

    static void reset();
};
