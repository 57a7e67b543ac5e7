#pragma once
#include <QString>

// The configuration and platform record. The service addresses and the ids of the outside
// services come from the build (cmake/Settings.cmake); the platform fields are set by the entry
// object at start, the store versions by the home page from the member's profile.
class GeneralSettings {
public:
    static QString DOMAIN;            // the member service; every request is posted here
    static QString IMG_PATH;          // image root, ends in "/"; reply paths are appended to it
    static QString APP_VERSION;       // the app's own version, read from its descriptor at start
    static QString APPLE_VERSION;     // current version in the iOS store (profile reply)
    static QString ANDROID_VERSION;   // current version in the Android store (profile reply)
    static QString PLATFORM_ID;       // "2" iOS, "1" Android, "0" anything else
    static bool IOS;
    static bool ANDROID;
    static bool LOCALE_TEST;          // a desktop run: analytics stays silent
    static double scaleFactor;        // design pixels of the 640 x 1136 design -> device pixels
    static qreal scaled(qreal designPixels) { return designPixels * scaleFactor; }

    static QString ANALYTICS_ID;      // the analytics tracking identifier
    static QString PUSH_APP_ID;       // the push service's application identifier
    static QString PUSH_SENDER;       // the push sender number
    static QString STORE_ID;          // the app's store identifier, for the rating prompt
    static bool PUSH_RUNNING;         // the shell started the push client (push supported and available)

    // The most bytes of a reply's body the HTTP layer takes, far above any real reply; a reply
    // beyond it is a transport failure. Read when a request starts.
    static constexpr qint64 DEFAULT_REPLY_LIMIT = qint64(32) * 1024 * 1024;
    static qint64 REPLY_LIMIT;

    // Back to the values the program starts with.
    static void reset();
};
