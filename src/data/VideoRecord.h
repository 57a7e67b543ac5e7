#pragma once
#include <QString>

// One video of a "videos" reply.
struct VideoRecord {
    QString title;
    QString url;
    QString date;   // shown as sent; empty when the record has none
};
