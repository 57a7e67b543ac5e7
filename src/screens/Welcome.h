#pragma once
#include "platform/display/DisplayObject.h"

// The start-up splash: the logo and "Yükleniyor.." on white, above every other screen until the
// first screen opens.
class Welcome : public DisplayObject {
    Q_OBJECT
public:
    Welcome();

    void initialize();
    void disposeTemporarily();

protected:
    void addedToStage() override;
};
