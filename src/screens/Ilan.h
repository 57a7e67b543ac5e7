#pragma once
#include "screens/StandInScreen.h"

class Ilan : public StandInScreen {
    Q_OBJECT
public:
    Ilan() : StandInScreen(QStringLiteral("Ilan"), QStringLiteral("IsIlanClose")) {}
};
