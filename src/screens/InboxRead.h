#pragma once
#include "screens/StandInScreen.h"

class InboxRead : public StandInScreen {
    Q_OBJECT
public:
    InboxRead() : StandInScreen(QStringLiteral("InboxRead"), QStringLiteral("InboxReadClose")) {}
};
