#pragma once
#include "screens/HesapDonati.h"

// "Plaka Genişlik Donatı Alanı Hesabı": reinforcement area, bar diameter and bar spacing over a
// slab width; the service fills the missing one, and the page adds the bars in 100 cm of width.
class HesapPKDA : public HesapDonati {
    Q_OBJECT
public:
    HesapPKDA();
};
