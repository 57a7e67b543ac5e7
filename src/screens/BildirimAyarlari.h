#pragma once
#include "events/NavigationId.h"
#include "screens/StandInScreen.h"

// The notification settings, opened from the home page or from the notifications; where it was
// opened from decides where its way back leads.
class BildirimAyarlari : public StandInScreen {
    Q_OBJECT
public:
    BildirimAyarlari() : StandInScreen(QStringLiteral("BildirimAyarlari")) {}
    void open(const QString& origin)
    {
        setCloseId(origin == QLatin1String("bildirim") ? NavigationId::BildirimAyarlari2Close
                                                       : NavigationId::BildirimAyarlari1Close);
        initialize();
    }
};
