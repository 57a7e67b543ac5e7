#pragma once
#include "screens/StandInScreen.h"

class Anket : public StandInScreen {
    Q_OBJECT
public:
    Anket() : StandInScreen(QStringLiteral("Anket"), QStringLiteral("AnketClose")) {}
};
