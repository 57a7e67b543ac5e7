#pragma once
#include "screens/StandInScreen.h"

class AnketOku : public StandInScreen {
    Q_OBJECT
public:
    AnketOku() : StandInScreen(QStringLiteral("AnketOku"), QStringLiteral("AnketOkuClose")) {}
};
