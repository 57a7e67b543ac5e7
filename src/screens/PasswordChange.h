#pragma once
#include "screens/StandInScreen.h"

class PasswordChange : public StandInScreen {
    Q_OBJECT
public:
    PasswordChange() : StandInScreen(QStringLiteral("PasswordChange"), QStringLiteral("ParolaDegistirClose")) {}
};
