#pragma once
#include "screens/StandInScreen.h"

class ActivationCode : public StandInScreen {
    Q_OBJECT
public:
    ActivationCode() : StandInScreen(QStringLiteral("ActivationCode")) {}
};
