#pragma once
#include "platform/DeviceInfo.h"

// The device as Qt sees it. On a desktop the window stands in for the phone, so its size is what
// the caller chose, and there is no unique device id.
class QtDeviceInfo : public DeviceInfo {
public:
    explicit QtDeviceInfo(const QSize& screenSize);

    QString platformText() const override;
    QSize screenSize() const override;
    QString uniqueId() const override;
    QString uniqueIdPlatform() const override;
    QString appVersion() const override;

private:
    QSize m_screenSize;
};
