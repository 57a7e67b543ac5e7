#pragma once
#include "screens/StandInScreen.h"

class Uyari : public StandInScreen {
    Q_OBJECT
public:
    Uyari() : StandInScreen(QStringLiteral("Uyari"), QStringLiteral("UyariClose")) {}
};
