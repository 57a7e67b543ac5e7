#pragma once
#include "screens/StandInScreen.h"

class SSS : public StandInScreen {
    Q_OBJECT
public:
    SSS() : StandInScreen(QStringLiteral("SSS"), QStringLiteral("SSSClose")) {}
};
