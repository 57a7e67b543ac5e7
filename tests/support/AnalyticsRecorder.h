/*
 * Test double that keeps tracker ids and screen names in call order, repeats included; it goes on
 * recording even when a test has switched support off.
 */
#pragma once
#include "platform/AnalyticsService.h"
#include <QStringList>

// Records the analytics tracker and every screen view.
class AnalyticsRecorder : public AnalyticsService {
public:
    bool supported() const override { return m_supported; }
    void setSupported(bool supported) { m_supported = supported; }
    void createTracker(const QString& trackingId) override { trackers << trackingId; }
    void screenView(const QString& name) override { screenViews << name; }

    QStringList trackers;
    QStringList screenViews;

private:
    bool m_supported = true;
};
