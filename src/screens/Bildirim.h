#pragma once
#include "screens/StandInScreen.h"

class Bildirim : public StandInScreen {
    Q_OBJECT
public:
    Bildirim() : StandInScreen(QStringLiteral("Bildirim"), QStringLiteral("BildirimClose")) {}
};
