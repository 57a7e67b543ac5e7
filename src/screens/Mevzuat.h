#pragma once
#include "screens/StandInScreen.h"

class Mevzuat : public StandInScreen {
    Q_OBJECT
public:
    Mevzuat() : StandInScreen(QStringLiteral("Mevzuat"), QStringLiteral("MevzuatClose")) {}
};
