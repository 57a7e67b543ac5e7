#pragma once
#include <QString>

// One notification of the chamber.
struct BildirimRecord {
    double id = 1;     // the icon's picture number
    QString tarih;     // the date, shown unchanged
    QString msg;       // the notice's text
    QString web;       // the link; empty for none
    bool bold = false; // one of the new notifications
};
