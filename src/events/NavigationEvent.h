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

    // "id"; "msg", "load" and "ticket" for "LoaderOn"; "ticket" for "LoaderOff"
    using Params = QHash<QString, QString>;

    explicit NavigationEvent(const QString& type, Params params = {}, bool bubbles = false)
        : Event(type, bubbles), params(std::move(params)) {}

    Params params;
    QString id() const { return params.value(QStringLiteral("id")); }

    // The two sends every screen makes.
    static void send(EventDispatcher* from, const QString& id);
    static void loaderOn(EventDispatcher* from, const QString& msg, const QString& load = QStringLiteral("1"));

    // The wait overlay of one request: the ticket it was raised with takes down that overlay
    // only, never one raised since by another request (a plain "LoaderOff" takes down any).
    static int loaderOnFor(EventDispatcher* from, const QString& msg);
    static void loaderOff(EventDispatcher* from, int ticket);
    static inline const QString TICKET = QStringLiteral("ticket");
};
