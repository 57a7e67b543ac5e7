#pragma once
#include <QString>

// One event of an "eventlist" or "pastevents" reply; every value is text.
struct EtkinlikRecord {
    QString id;
    QString img;        // the image root followed by the reply's picture path
    QString name;
    QString yer;        // place
    QString btarih;     // start, as display text
    QString dtarih;     // end, as display text
    QString desc;
    QString link;       // upcoming: more details; past: the presentation
    QString videoLink;  // past events only
    QString katilim = QStringLiteral("0");   // members going; filled by the detail
    QString belki = QStringLiteral("0");     // members who may go; filled by the detail
    QString my = QStringLiteral("0");        // the member's own attendance; filled by the detail
};
