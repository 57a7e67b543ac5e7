#pragma once
#include "screens/HesapDonati.h"

// "Genel Donatı Tahvili": section area, bar diameter and bar count; the service fills the missing one.
class HesapGDT : public HesapDonati {
    Q_OBJECT
public:
    HesapGDT();
};
