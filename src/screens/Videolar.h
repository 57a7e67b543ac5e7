#pragma once
#include "screens/StandInScreen.h"

class Videolar : public StandInScreen {
    Q_OBJECT
public:
    Videolar() : StandInScreen(QStringLiteral("Videolar"), QStringLiteral("VideoClose")) {}
};
