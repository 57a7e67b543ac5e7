#pragma once
#include "events/NavigationEvent.h"
#include <QList>
#include <QStringList>

class EventDispatcher;

// Records the navigation ids sent from one element (or bubbling through it), in the order they
// were sent, with their parameters. A listener on a screen hears its ids before the shell acts.
class NavigationRecorder {
public:
    explicit NavigationRecorder(EventDispatcher* on);
    ~NavigationRecorder();
    NavigationRecorder(const NavigationRecorder&) = delete;
    NavigationRecorder& operator=(const NavigationRecorder&) = delete;

    QStringList ids;
    QList<NavigationEvent::Params> params;

    int count(const QString& id) const { return int(ids.count(id)); }
    void clear() { ids.clear(); params.clear(); }

private:
    EventDispatcher* m_on;
    int m_listener;
};
