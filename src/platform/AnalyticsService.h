/*
 * Abstract interface for creating a tracker by id and reporting screen views by name.
 */
#pragma once
#include <QString>

// The analytics service's client.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    virtual bool supported() const = 0;
    virtual void createTracker(const QString& trackingId) = 0;
    virtual void screenView(const QString& name) = 0;
};
