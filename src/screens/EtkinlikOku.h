#pragma once
#include "screens/StandInScreen.h"

class EtkinlikOku : public StandInScreen {
    Q_OBJECT
public:
    EtkinlikOku() : StandInScreen(QStringLiteral("EtkinlikOku"), QStringLiteral("EtkinlikOkuClose")) {}
};
