#pragma once
#include <QString>

// One legislation document of a "mevzuat" reply.
struct MevzuatRecord {
    QString title;
    QString url;   // opened as sent; empty when the record has none
};
