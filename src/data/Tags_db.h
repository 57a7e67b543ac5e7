#pragma once
#include "data/TagRecord.h"
#include <QList>

// The member's notification topics, in the order of the profile's topic names.
class Tags_db {
public:
    static QList<TagRecord> list_ar;

    static void reset();
};
