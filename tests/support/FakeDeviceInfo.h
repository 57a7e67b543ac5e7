/*
 * Answers each device query from a public field, so a test can change a field at any time and the
 * next query returns it. The device identifier and its platform stay empty until makeAndroid or
 * makeIos sets them.
 */
#pragma once
#include "BuildSettings.h"
#include "platform/DeviceInfo.h"

// The device in a test: a desktop of the design's size unless the test makes it a phone.
class FakeDeviceInfo : public DeviceInfo {
public:
    QString platformText() const override { return platform; }
    QSize screenSize() const override { return screen; }
    QString uniqueId() const override { return id; }
    QString uniqueIdPlatform() const override { return idPlatform; }
    QString appVersion() const override { return version; }

    // Changes the platform text and both identifier fields together; screen and version keep their
    // values.
    void makeAndroid(const QString& deviceId = QStringLiteral("android-device-1"))
    {
        platform = QStringLiteral("Android Linux 13");
        id = deviceId;
        idPlatform = QStringLiteral("Android");
    }
    void makeIos(const QString& deviceId = QStringLiteral("ios-device-1"))
    {
        platform = QStringLiteral("iOS 17.2");
        id = deviceId;
        idPlatform = QStringLiteral("iOS");
    }

    QString platform = QStringLiteral("Linux 6.1");
    QSize screen{640, 1136};
    QString id;
    QString idPlatform;
    QString version = QStringLiteral(ZUK_APP_VERSION);
};
