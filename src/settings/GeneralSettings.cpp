/*
 * Defines the shared settings and gives them their start values through reset(), which runs once
 * while the program loads and can be called again later.
 */
#include "settings/GeneralSettings.h"
#include "BuildSettings.h"

QString GeneralSettings::DOMAIN;
QString GeneralSettings::IMG_PATH;
QString GeneralSettings::APP_VERSION;
QString GeneralSettings::APPLE_VERSION;
QString GeneralSettings::ANDROID_VERSION;
QString GeneralSettings::PLATFORM_ID;
bool GeneralSettings::IOS;
bool GeneralSettings::ANDROID;
bool GeneralSettings::LOCALE_TEST;
double GeneralSettings::scaleFactor;
QString GeneralSettings::ANALYTICS_ID;
QString GeneralSettings::PUSH_APP_ID;
QString GeneralSettings::PUSH_SENDER;
QString GeneralSettings::STORE_ID;
bool GeneralSettings::PUSH_RUNNING;
qint64 GeneralSettings::REPLY_LIMIT;

void GeneralSettings::reset()
{
    DOMAIN = QStringLiteral(ZUK_SERVICE_URL);
    IMG_PATH = QStringLiteral(ZUK_IMAGE_URL);
    APP_VERSION.clear();
    APPLE_VERSION.clear();
    ANDROID_VERSION.clear();
    PLATFORM_ID.clear();
    IOS = false;
    ANDROID = false;
    LOCALE_TEST = false;
    // Until a real factor is set, scaled() returns 0 for every size, so layout has to wait for it.
    scaleFactor = 0;
    ANALYTICS_ID = QStringLiteral(ZUK_ANALYTICS_ID);
    PUSH_APP_ID = QStringLiteral(ZUK_PUSH_APP_ID);
    PUSH_SENDER = QStringLiteral(ZUK_PUSH_SENDER);
    STORE_ID = QStringLiteral(ZUK_STORE_ID);
    PUSH_RUNNING = false;
    REPLY_LIMIT = DEFAULT_REPLY_LIMIT;
}

// The start values are written once, in reset(), and applied when the program loads.
namespace {
// Statics in one source file are initialised from top to bottom, so this stays below the members
// that reset() writes. The comma expression runs reset() and yields true.
[[maybe_unused]] const bool g_started = (GeneralSettings::reset(), true);
}
