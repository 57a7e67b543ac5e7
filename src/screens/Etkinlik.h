#pragma once
#include "screens/StandInScreen.h"

class Etkinlik : public StandInScreen {
    Q_OBJECT
public:
    Etkinlik() : StandInScreen(QStringLiteral("Etkinlik"), QStringLiteral("EtkinlikClose")) {}
};
