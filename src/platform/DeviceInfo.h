#pragma once
#include <QSize>
#include <QString>

// Facts about the device the app runs on.
class DeviceInfo {
public:
    virtual ~DeviceInfo() = default;
    virtual QString platformText() const = 0;    // the runtime's platform-maker text ("iOS ...", "Android ...", ...)
    virtual QSize screenSize() const = 0;        // the full-screen size in device pixels
    virtual QString uniqueId() const = 0;        // empty where the platform gives none
    virtual QString uniqueIdPlatform() const = 0;  // "iOS", "Android" or "" as the id provider reports it
    virtual QString appVersion() const = 0;      // the version number of the app's descriptor
};
