#pragma once
#include "data/IlanRecord.h"
#include <QList>
#include <QString>

// The job ads and the tapped ad.
class Ilan_db {
public:
    static QList<IlanRecord> list_ar;
    static int list_selected;
    static bool list_refresh;

    // Replaces list_ar with the ads of a "joblist2" reply: one per non-empty record, a missing
    // field read as the empty text. The reply has no status codes.
    static void readJobList(const QString& reply);

    static void reset();
};
