#pragma once
#include "screens/StandInScreen.h"

class Kurs : public StandInScreen {
    Q_OBJECT
public:
    Kurs() : StandInScreen(QStringLiteral("Kurs"), QStringLiteral("KursClose")) {}
};
