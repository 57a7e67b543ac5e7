#pragma once
#include "data/HesapBirimRecord.h"
#include <QList>
#include <QStringList>

// The four fields of Hesap_db that make up one conversion table: its unit names, its rows and the
// indexes of the chosen "from" and "to" units, which the page writes back when the member picks.
struct HesapBirimTablosu {
    const QStringList* vc = nullptr;
    const QList<HesapBirimRecord>* ar = nullptr;
    int* fromSelected = nullptr;
    int* toSelected = nullptr;

    int count() const { return int(ar->size()); }
    const HesapBirimRecord& from() const { return ar->at(*fromSelected); }
    const HesapBirimRecord& to() const { return ar->at(*toSelected); }
};
