#pragma once
#include "screens/StandInScreen.h"

class Kurum : public StandInScreen {
    Q_OBJECT
public:
    Kurum() : StandInScreen(QStringLiteral("Kurum"), QStringLiteral("KurumClose")) {}
};
