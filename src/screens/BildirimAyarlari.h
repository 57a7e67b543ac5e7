#pragma once
#include "screens/StandInScreen.h"

class BildirimAyarlari : public StandInScreen {
    Q_OBJECT
public:
    BildirimAyarlari() : StandInScreen(QStringLiteral("BildirimAyarlari")) {}
    using StandInScreen::initialize;
    // Its close id follows where it was opened from.
    void initialize(const QString& origin)
    {
        m_closeId = origin == QLatin1String("bildirim") ? QStringLiteral("BildirimAyarlari2Close")
                                                        : QStringLiteral("BildirimAyarlari1Close");
        StandInScreen::initialize(origin);
    }
};
