#pragma once
#include "screens/StandInScreen.h"

class AnaSayfa : public StandInScreen {
    Q_OBJECT
public:
    AnaSayfa() : StandInScreen(QStringLiteral("AnaSayfa")) {}
    void updateService() {}
};
