#pragma once
#include <QString>

// One unit of a conversion table: its name and its size in the table's base unit, as the decimal
// text that is posted to the service unchanged.
struct HesapBirimRecord {
    QString name;
    QString sonuc;
};
