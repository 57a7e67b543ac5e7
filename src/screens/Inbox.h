#pragma once
#include "screens/StandInScreen.h"

class Inbox : public StandInScreen {
    Q_OBJECT
public:
    Inbox() : StandInScreen(QStringLiteral("Inbox"), QStringLiteral("InboxClose")) {}
};
