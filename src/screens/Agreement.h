#pragma once
#include "screens/StandInScreen.h"

class Agreement : public StandInScreen {
    Q_OBJECT
public:
    Agreement() : StandInScreen(QStringLiteral("Agreement")) {}
};
