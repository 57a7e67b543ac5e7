#pragma once
#include "screens/StandInScreen.h"

class InboxNew : public StandInScreen {
    Q_OBJECT
public:
    InboxNew() : StandInScreen(QStringLiteral("InboxNew"), QStringLiteral("InboxNewClose")) {}
    using StandInScreen::initialize;
    void initialize(const QString& mode)
    {
        sceneHandler = mode;
        StandInScreen::initialize(mode);
    }
    QString sceneHandler;
};
