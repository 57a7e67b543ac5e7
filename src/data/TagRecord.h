#pragma once
#include <QString>

// One notification topic of the member, mirrored as a push tag.
struct TagRecord {
    QString tag;     // the push-tag key: "tag" followed by the topic's position counted from 1
    QString value;   // "1" subscribed, "0" not
    QString name;    // the caption: the topic name followed by " Bildirimleri"
};
