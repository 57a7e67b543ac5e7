#pragma once
#include "data/BildirimRecord.h"
#include <QList>
#include <QString>

// The chamber's notifications, in reply order.
class Bildirim_db {
public:
    static QList<BildirimRecord> list_ar;
    static bool list_refresh;

    // Reads a "notification" reply: records separated by "|", fields by "~" counted from 1:
    //   1 date, 2 text, 3 icon number, 4 link.
    // A non-empty reply replaces list_ar with one record per non-empty piece, the first `fresh`
    // of them bold (the new ones); an empty reply leaves list_ar as it is. A record without a
    // third field has icon 1; a third field that is empty or no number shows the last picture.
    static void readNotifications(const QString& reply, double fresh);

    static void reset();
};
