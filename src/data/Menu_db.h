#pragma once
#include "data/MenuEntry.h"
#include <QList>

// The home grid's entries, in tile order. The messages, surveys and notifications entries are
// always there; only the job ads and the certificate warnings come and go.
class Menu_db {
public:
    // Every tile's id (MenuEntry::id), named by the screen it opens; 10 is no tile.
    enum Tile : int {
        INBOX = 1,
        KURS = 2,
        ETKINLIK = 3,
        ANKET = 4,
        AJANDA = 5,
        BILDIRIM = 6,
        SSS = 7,
        VIDEOLAR = 8,
        HESAP_MAKINESI = 9,
        MEVZUAT = 11,
        ILAN = 12,
        KURUM = 13,
        BILDIRIM_AYARLARI = 14,
        UYARI = 15,
    };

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
