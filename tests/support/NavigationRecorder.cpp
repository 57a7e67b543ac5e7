/*
 * Appends to ids and params together, so equal indexes describe one event; the dispatcher must
 * outlive the recorder, whose destructor removes the listener.
 */
#include "support/NavigationRecorder.h"
#include "platform/display/EventDispatcher.h"

NavigationRecorder::NavigationRecorder(EventDispatcher* on) : m_on(on)
{
    m_listener = on->addEventListener(NavigationEvent::CHANGE_SCREEN, [this](Event& e) {
        const auto& navigation = static_cast<const NavigationEvent&>(e);
        ids << navigation.id();
        params << navigation.params;
    });
}

NavigationRecorder::~NavigationRecorder() { m_on->removeEventListener(m_listener); }
