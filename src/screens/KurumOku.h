#pragma once
#include "screens/StandInScreen.h"

class KurumOku : public StandInScreen {
    Q_OBJECT
public:
    KurumOku() : StandInScreen(QStringLiteral("KurumOku"), QStringLiteral("KurumOkuClose")) {}
};
