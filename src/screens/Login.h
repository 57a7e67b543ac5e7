#pragma once
#include "screens/StandInScreen.h"

class Login : public StandInScreen {
    Q_OBJECT
public:
    Login() : StandInScreen(QStringLiteral("Login")) {}
};
