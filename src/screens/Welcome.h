#pragma once
#include "screens/StandInScreen.h"

class Welcome : public StandInScreen {
    Q_OBJECT
public:
    Welcome() : StandInScreen(QStringLiteral("Welcome")) {}
};
