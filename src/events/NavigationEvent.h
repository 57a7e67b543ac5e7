#pragma once
#include "platform/display/Event.h"
#include <QHash>
#include <QString>

class EventDispatcher;

// A screen's request to the shell: the navigation id names the change it wants. Sent bubbling
// from the screen (or any list, row or overlay in it), it rises through the display tree to the
// shell, which handles it at once, inside the send.
class NavigationEvent : public Event {
public:
    static inline const QString CHANGE_SCREEN = QStringLiteral("changeScreen");

    using Params = QHash<QString, QString>;   // "id"; "msg" and "load" for "LoaderOn"

    explicit NavigationEvent(const QString& type, Params params = {}, bool bubbles = false)
        : Event(type, bubbles), params(std::move(params)) {}

    Params params;
    QString id() const { return params.value(QStringLiteral("id")); }

    // The two sends every screen makes.
    static void send(EventDispatcher* from, const QString& id);
    static void loaderOn(EventDispatcher* from, const QString& msg, const QString& load = QStringLiteral("1"));
};
