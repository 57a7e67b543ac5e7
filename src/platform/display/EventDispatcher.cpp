#include "platform/display/EventDispatcher.h"

int EventDispatcher::s_nextId = 1;

EventDispatcher::~EventDispatcher() { *m_alive = false; }

int EventDispatcher::addEventListener(const QString& type, Listener listener)
{
    const int id = s_nextId++;
    m_listeners.append({id, type, std::make_shared<Listener>(std::move(listener))});
    return id;
}

void EventDispatcher::removeEventListener(int id)
{
    m_listeners.removeIf([id](const Entry& e) { return e.id == id; });
}

void EventDispatcher::removeEventListeners(const QString& type)
{
    m_listeners.removeIf([&type](const Entry& e) { return e.type == type; });
}

bool EventDispatcher::hasEventListener(const QString& type) const
{
    for (const Entry& e : m_listeners)
        if (e.type == type)
            return true;
    return false;
}

void EventDispatcher::dispatchEvent(Event& event)
{
    event.m_target = this;
    event.m_stopped = false;
    EventDispatcher* current = this;
    while (current) {
        // A listener may delete the object it listens on (a request dropped after its reply),
        // so the parent is read before the listeners run.
        EventDispatcher* next = event.bubbles() ? current->bubbleParent() : nullptr;
        std::shared_ptr<bool> alive = current->m_alive;
        event.m_currentTarget = current;
        current->notifyListeners(event);
        if (!*alive || event.propagationStopped())
            break;
        current = next;
    }
}

void EventDispatcher::notifyListeners(Event& event)
{
    // A copy, so that listeners added or removed by a listener do not disturb this round;
    // a removed listener is not called any more.
    const QList<Entry> round = m_listeners;
    std::shared_ptr<bool> alive = m_alive;
    for (const Entry& e : round) {
        if (e.type != event.type())
            continue;
        if (!*alive)
            return;
        bool stillThere = false;
        for (const Entry& now : m_listeners)
            if (now.id == e.id) { stillThere = true; break; }
        if (stillThere)
            (*e.listener)(event);
    }
}
