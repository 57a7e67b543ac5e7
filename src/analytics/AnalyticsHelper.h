#pragma once
#include <QString>

// Screen views for the analytics service. A desktop run (LOCALE_TEST) and a device without the
// service record nothing.
class AnalyticsHelper {
public:
    static void trackStart();
    static void trackScreenView(const QString& name);
};
