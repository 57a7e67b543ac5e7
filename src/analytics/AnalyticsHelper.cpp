/*
 * Passes analytics calls on to the platform's service. Whether it can be used is asked again at
 * each call, so no service is remembered, and a call without one does nothing.
 */
#include "analytics/AnalyticsHelper.h"
#include "platform/Platform.h"
#include "settings/GeneralSettings.h"

namespace {
AnalyticsService* usableService()
{
    if (GeneralSettings::LOCALE_TEST)
        return nullptr;
    AnalyticsService* service = Platform::current().analytics;
    return service && service->supported() ? service : nullptr;
}
} // namespace

void AnalyticsHelper::trackStart()
{
    if (AnalyticsService* service = usableService())
        service->createTracker(GeneralSettings::ANALYTICS_ID);
}

void AnalyticsHelper::trackScreenView(const QString& name)
{
    if (AnalyticsService* service = usableService())
        service->screenView(name);
}
