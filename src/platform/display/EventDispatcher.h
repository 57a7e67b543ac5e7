#pragma once
#include "platform/display/Event.h"
#include <QList>
#include <QString>
#include <functional>
#include <memory>

// Listeners by event type. A listener may add or remove listeners, or dispatch further events,
// while it runs: those are handled at once, inside the outer dispatch.
class EventDispatcher {
public:
    using Listener = std::function<void(Event&)>;

    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    virtual ~EventDispatcher();

    int addEventListener(const QString& type, Listener listener);
    void removeEventListener(int id);
    void removeEventListeners(const QString& type);
    bool hasEventListener(const QString& type) const;

    // Sets the event's target to this object, then calls the listeners of this object and, for a
    // bubbling event, of every container above it, until one stops the propagation.
    void dispatchEvent(Event& event);
    template <class E> void dispatch(E&& event) { dispatchEvent(event); }

protected:
    virtual EventDispatcher* bubbleParent() const { return nullptr; }
    void notifyListeners(Event& event);

private:
    struct Entry {
        int id;
        QString type;
        std::shared_ptr<Listener> listener;
    };
    QList<Entry> m_listeners;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    static int s_nextId;
};
