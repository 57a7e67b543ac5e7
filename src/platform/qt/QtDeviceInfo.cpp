/*
 * Answers questions about the device from QSysInfo, the application object and the size given at
 * construction.
 */
#include "platform/qt/QtDeviceInfo.h"
#include <QCoreApplication>
#include <QSysInfo>

QtDeviceInfo::QtDeviceInfo(const QSize& screenSize) : m_screenSize(screenSize) {}

QString QtDeviceInfo::platformText() const
{
#if defined(Q_OS_IOS)
    // The branch is chosen at compile time; a product version of "17.2" gives "iOS 17.2".
    return QStringLiteral("iOS ") + QSysInfo::productVersion();
#elif defined(Q_OS_ANDROID)
    return QStringLiteral("Android ") + QSysInfo::productVersion();
#else
    // e.g. "linux debian 12": neither phone's name, so the app knows it runs on a desktop.
    return QStringLiteral("%1 %2 %3").arg(QSysInfo::kernelType(), QSysInfo::productType(), QSysInfo::productVersion());
#endif
}

// Stays as constructed, even if the window is resized later.
QSize QtDeviceInfo::screenSize() const { return m_screenSize; }

QString QtDeviceInfo::uniqueId() const { return {}; }

QString QtDeviceInfo::uniqueIdPlatform() const { return {}; }

QString QtDeviceInfo::appVersion() const { return QCoreApplication::applicationVersion(); }
