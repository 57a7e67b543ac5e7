#pragma once
#include "screens/Screen.h"

// A screen whose own behaviour is not built yet: it has its place in the stack, shows and hides,
// and answers the back key with its close id, so that the shell and the navigation work end to
// end. Each is replaced by the real screen of that name.
class StandInScreen : public Screen {
    Q_OBJECT
public:
    explicit StandInScreen(const QString& name);

protected:
    void addedToStage() override;
};
