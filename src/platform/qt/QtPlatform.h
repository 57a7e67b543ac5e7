#pragma once
#include <QSize>

// Builds the desktop's set of platform services and installs it as Platform::current(). The
// services live as long as the application object; call after it is made.
class QtPlatform {
public:
    static void install(const QSize& screenSize);
};
