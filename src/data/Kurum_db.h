#pragma once
#include "data/KurumRecord.h"
#include <QList>
#include <QString>

// The partner institutions, fetched once per run, and the tapped one.
class Kurum_db {
public:
    static QList<KurumRecord> list_ar;
    static int list_selected;
    static bool list_refresh;

    // Replaces list_ar with the institutions of a "foundations" reply: one per non-empty record,
    // a missing field read as the empty text. The reply has no status codes.
    static void readFoundations(const QString& reply);

    static void reset();
};
