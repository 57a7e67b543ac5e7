#pragma once
#include "data/VideoRecord.h"
#include <QList>
#include <QString>

// The chamber's videos, fetched once per run.
class Videolar_db {
public:
    static QList<VideoRecord> list_ar;
    static bool list_refresh;

    // Replaces list_ar with the videos of a "videos" reply: one per non-empty record, title,
    // address and date from its first three fields. The reply has no status codes.
    static void readVideos(const QString& reply);

    static void reset();
};
