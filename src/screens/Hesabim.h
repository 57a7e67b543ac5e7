#pragma once
#include "screens/StandInScreen.h"

class Hesabim : public StandInScreen {
    Q_OBJECT
public:
    Hesabim() : StandInScreen(QStringLiteral("Hesabim"), QStringLiteral("HesabimClose")) {}
};
