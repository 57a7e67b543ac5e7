#pragma once
#include "screens/StandInScreen.h"

// The compose form, opened over the conversations, a course, an event or the forum; the shell
// reads its mode when it closes.
class InboxNew : public StandInScreen {
    Q_OBJECT
public:
    InboxNew() : StandInScreen(QStringLiteral("InboxNew")) {}
    void open(const QString& mode)
    {
        sceneHandler = mode;
        initialize();
    }
    QString sceneHandler;
};
