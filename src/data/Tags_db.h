#pragma once
#include "data/TagRecord.h"
#include <QList>
#include <QString>

// The member's notification topics, in the order of the profile's topic names.
class Tags_db {
public:
    static QList<TagRecord> list_ar;

    // Replaces list_ar with one subscribed topic per piece of the profile's topic names
    // (User_db::TAGS_NAME, "Genel,Kurs,..."): tag "tag<n>" counted from 1, value "1", name
    // "<topic> Bildirimleri". Pieces are not trimmed and empty ones are kept, so the empty text
    // still gives one topic, "tag1" named " Bildirimleri".
    static void readTopicNames(const QString& names);

    static void reset();
};
