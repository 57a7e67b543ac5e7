#pragma once
#include "screens/StandInScreen.h"

class Register : public StandInScreen {
    Q_OBJECT
public:
    Register() : StandInScreen(QStringLiteral("Register")) {}
    void agreementClose() {}
};
