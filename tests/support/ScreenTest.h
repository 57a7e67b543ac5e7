#pragma once
#include "Main.h"
#include "StartProject.h"
#include "objects/Screen.h"
#include "support/NavigationRecorder.h"
#include "support/TestPlatform.h"
#include <QString>
#include <functional>
#include <memory>

class DisplayObject;

// The whole app started on the test platform, the way a screen test begins: the holders reset,
// the device chosen, the app started as src/program.cpp starts it and left with nothing pending.
//
//   struct App : ScreenTest {
//       App() : ScreenTest(Device::Android)
//       {
//           record(QStringLiteral("Forgot"));
//           navigate(QStringLiteral("Login"), QStringLiteral("ForgotStart"));
//       }
//       Forgot* page = screen<Forgot>(QStringLiteral("Forgot"));
//   };
class ScreenTest {
public:
    enum class Device { Desktop, Android, Ios };
    // Runs once the device is chosen, just before the app starts: the place to change the platform
    // further, e.g. to put a real HTTP transport in place of the fake service.
    using BeforeStart = std::function<void(TestPlatform&)>;

    // An empty device id keeps the fake's own for that device.
    explicit ScreenTest(Device device = Device::Desktop, const QString& deviceId = QString(),
                        const BeforeStart& beforeStart = {});
    ScreenTest(const ScreenTest&) = delete;
    ScreenTest& operator=(const ScreenTest&) = delete;

    template <class T = DisplayObject> T* screen(const QString& name) const
    {
        return static_cast<T*>(main->shell()->screen(name));
    }
    bool shown(const QString& name) const;

    // Starts recording the navigation ids heard on that screen (in `recorder`), in place of any
    // recording before.
    NavigationRecorder& record(const QString& name);

    // Sends the navigation id from that screen, as one of its buttons would, and settles.
    void navigate(const QString& sender, const QString& id);

    // Taps the element of that name and settles.
    void tap(const QString& name);

    // A member let in as a successful login lets one in, without asking the service: the member
    // record holds the identity number, the home page is open without loading the profile, and
    // the requests so far are forgotten.
    void logInMember(const QString& identity = QStringLiteral("10000000146"));

    TestPlatform platform;
    std::unique_ptr<Main> main;
    std::unique_ptr<NavigationRecorder> recorder;
};
