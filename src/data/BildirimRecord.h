#pragma once
#include <QString>

// One notification of the chamber.
struct BildirimRecord {
    double id = 1;     // the icon's picture number as the reply gave it (NaN when it is no number)
    QString tarih;     // the date, shown unchanged
    QString msg;       // the notice's text
    QString web;       // the link; empty for none
    bool bold = false; // one of the new notifications

    static constexpr int PICTURES = 8;
    // The picture of the icon set that shows: id when it is a whole number from 1 to 8, otherwise
    // the last one (the service's 0 among them).
    int picture() const
    {
        if (id >= 1 && id <= PICTURES && id == double(int(id)))
            return int(id);
        return PICTURES;
    }
};
