#pragma once
#include "screens/StandInScreen.h"

class InboxMenu : public StandInScreen {
    Q_OBJECT
public:
    InboxMenu() : StandInScreen(QStringLiteral("InboxMenu"), QStringLiteral("InboxMenuClose")) {}
};
