#pragma once
#include <QString>

// One branch office of the fee calculator: its name, its districts (the centre first, under the
// branch's own name) and one district coefficient per district, both as texts joined by ",".
struct ProjeSubeRecord {
    QString sehir;
    QString ilce;
    QString katsayi;
};
