#pragma once
#include <functional>

// The app's lifecycle as the phone reports it: going to the background and coming back,
// the hardware back key, and quitting.
class AppLifecycle {
public:
    struct Handlers {
        std::function<void()> deactivated;   // left the active state
        std::function<void()> activated;     // entered the active state
        std::function<void()> backKey;       // the hardware back key (its default is always prevented)
    };
    virtual ~AppLifecycle() = default;
    virtual void setHandlers(Handlers handlers) = 0;
    virtual void quit() = 0;
};
