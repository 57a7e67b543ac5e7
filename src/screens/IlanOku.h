#pragma once
#include "screens/StandInScreen.h"

class IlanOku : public StandInScreen {
    Q_OBJECT
public:
    IlanOku() : StandInScreen(QStringLiteral("IlanOku"), QStringLiteral("IlanOkuClose")) {}
};
