#pragma once
#include "platform/AnalyticsService.h"

// A desktop has no analytics service.
class DesktopAnalytics : public AnalyticsService {
public:
    bool supported() const override { return false; }
    void createTracker(const QString&) override {}
    void screenView(const QString&) override {}
};
