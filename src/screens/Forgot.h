#pragma once
#include "screens/StandInScreen.h"

class Forgot : public StandInScreen {
    Q_OBJECT
public:
    Forgot() : StandInScreen(QStringLiteral("Forgot")) {}
};
