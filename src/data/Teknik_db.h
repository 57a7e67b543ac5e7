#pragma once
#include "data/TeknikRecord.h"
#include <QList>
#include <QString>

// The technical documents catalogue, fetched once per run, and the tapped row.
class Teknik_db {
public:
    static QList<TeknikRecord> list_ar;
    static int list_selected;
    static bool list_refresh;

    // Replaces list_ar with the documents of a "teknik" reply, one per non-empty record, sorted
    // by group and then by name, comparing 16-bit character codes (capitals before small letters,
    // accented letters after every unaccented one). The reply has no status codes.
    static void readCatalogue(const QString& reply);

    // Whether a document of that group stands at the top level rather than in a group of its own.
    static bool ungrouped(const QString& group);

    static void reset();
};
