#pragma once
#include "screens/StandInScreen.h"

class Help : public StandInScreen {
    Q_OBJECT
public:
    Help() : StandInScreen(QStringLiteral("Help"), QStringLiteral("HelpClose")) {}
};
