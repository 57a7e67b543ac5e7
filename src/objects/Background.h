#pragma once
#include "platform/display/DisplayObject.h"

// The white full-screen page at the bottom of the screen stack, behind every screen.
class Background : public DisplayObject {
    Q_OBJECT
public:
    Background();

    void initialize();
    void disposeTemporarily();

protected:
    void addedToStage() override;
};
