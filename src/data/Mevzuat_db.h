#pragma once
#include "data/MevzuatRecord.h"
#include <QList>
#include <QString>

// The legislation documents, fetched once per run.
class Mevzuat_db {
public:
    static QList<MevzuatRecord> list_ar;
    static bool list_refresh;

    // Replaces list_ar with the documents of a "mevzuat" reply: one per non-empty record, the
    // title and the address from its first two fields. The reply has no status codes.
    static void readDocuments(const QString& reply);

    static void reset();
};
