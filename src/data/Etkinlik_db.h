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

    static void reset();
};
