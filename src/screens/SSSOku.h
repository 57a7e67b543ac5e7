#pragma once
#include "screens/StandInScreen.h"

class SSSOku : public StandInScreen {
    Q_OBJECT
public:
    SSSOku() : StandInScreen(QStringLiteral("SSSOku"), QStringLiteral("SSSOkuClose")) {}
};
