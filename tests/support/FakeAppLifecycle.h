#pragma once
#include "platform/AppLifecycle.h"

// The app's lifecycle in a test: the test sends the app away and back and presses the back key;
// quitting is counted.
class FakeAppLifecycle : public AppLifecycle {
public:
    void setHandlers(Handlers handlers) override { m_handlers = std::move(handlers); }
    void quit() override { ++quits; }

    void deactivate()
    {
        if (m_handlers.deactivated)
            m_handlers.deactivated();
    }
    void activate()
    {
        if (m_handlers.activated)
            m_handlers.activated();
    }
    void pressBack()
    {
        if (m_handlers.backKey)
            m_handlers.backKey();
    }
    bool hooked() const { return bool(m_handlers.backKey) || bool(m_handlers.activated) || bool(m_handlers.deactivated); }

    int quits = 0;

private:
    Handlers m_handlers;
};
