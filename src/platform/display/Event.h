#pragma once
#include <QString>

class EventDispatcher;

// An event of the app's own event system. Events that bubble rise from their target through its
// containers in the display tree; the others reach only the object they are dispatched on.
class Event {
public:
    explicit Event(QString type, bool bubbles = false) : m_type(std::move(type)), m_bubbles(bubbles) {}
    virtual ~Event() = default;

    const QString& type() const { return m_type; }
    bool bubbles() const { return m_bubbles; }
    EventDispatcher* target() const { return m_target; }
    EventDispatcher* currentTarget() const { return m_currentTarget; }
    void stopPropagation() { m_stopped = true; }
    bool propagationStopped() const { return m_stopped; }

private:
    friend class EventDispatcher;
    QString m_type;
    bool m_bubbles;
    bool m_stopped = false;
    EventDispatcher* m_target = nullptr;
    EventDispatcher* m_currentTarget = nullptr;
};
