#pragma once
#include "objects/Screen.h"

// The maintenance notice: one centred text on the app's background, shown alone when the service
// says it is under maintenance, until the app starts again or returns after a long pause.
class Bakim : public Screen {
    Q_OBJECT
public:
    static inline const QString MESSAGE = QStringLiteral(
        "Hizmet kalitemizi artırmak için kısa bir süreliğine bakıma girdik.\n\nLütfen daha sonra tekrar deneyiniz.\n ");

    Bakim();

    void initialize() override;

protected:
    void addedToStage() override;
};
