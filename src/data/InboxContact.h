#pragma once
#include <QString>

// One of the chamber's offices the member writes to.
struct InboxContact {
    QString id;          // compared as text
    QString name;
    int bg = 16;         // the tile's picture number
    double count = 0;    // unread messages
};
