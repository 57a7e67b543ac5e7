#pragma once
#include "screens/StandInScreen.h"

class Ajanda : public StandInScreen {
    Q_OBJECT
public:
    Ajanda() : StandInScreen(QStringLiteral("Ajanda"), QStringLiteral("AjandaClose")) {}
};
