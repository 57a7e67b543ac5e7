#pragma once
#include "data/MenuEntry.h"
#include <QList>

// The home grid's entries, in tile order. The entries 1, 4 and 6 are always there; only 12 (job
// ads) and 15 (certificate warnings) come and go.
class Menu_db {
public:
    static QList<MenuEntry> list_ar;

    // The fourteen entries the grid starts with, each with count 0.
    static QList<MenuEntry> builtInEntries();

    // The index in list_ar of the first entry with this id, or -1.
    static qsizetype indexOf(int id);
    // Sets the badge of the first entry with this id; nothing when there is none. A value that is
    // no count (FormatUtil::isCount: a fraction, one beyond 2^53, no number) is kept as NaN, which
    // shows no badge: a badge only ever shows plain digits.
    static void setCount(int id, double count);

    static void reset();
};
