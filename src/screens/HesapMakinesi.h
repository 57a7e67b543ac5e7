#pragma once
#include "screens/StandInScreen.h"

class HesapMakinesi : public StandInScreen {
    Q_OBJECT
public:
    HesapMakinesi() : StandInScreen(QStringLiteral("HesapMakinesi"), QStringLiteral("HesapClose")) {}
};
