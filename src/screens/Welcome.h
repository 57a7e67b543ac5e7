#pragma once
#include "objects/Screen.h"

// The start-up splash: the logo and "Yükleniyor.." on white, above every other screen until the
// first screen opens.
class Welcome : public Screen {
    Q_OBJECT
public:
    Welcome();


protected:
    void addedToStage() override;
};
