#pragma once
#include "screens/StandInScreen.h"

class KursOku : public StandInScreen {
    Q_OBJECT
public:
    KursOku() : StandInScreen(QStringLiteral("KursOku"), QStringLiteral("KursOkuClose")) {}
};
