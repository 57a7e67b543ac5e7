#pragma once
#include "screens/StandInScreen.h"

class Bakim : public StandInScreen {
    Q_OBJECT
public:
    Bakim() : StandInScreen(QStringLiteral("Bakim")) {}
};
