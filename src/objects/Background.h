#pragma once
#include "objects/Screen.h"

// The white full-screen page at the bottom of the screen stack, behind every screen.
class Background : public Screen {
    Q_OBJECT
public:
    Background();


protected:
    void addedToStage() override;
};
