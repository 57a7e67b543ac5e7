#include "events/NavigationEvent.h"
#include "platform/display/EventDispatcher.h"

void NavigationEvent::send(EventDispatcher* from, const QString& id)
{
    NavigationEvent e(CHANGE_SCREEN, {{QStringLiteral("id"), id}}, true);
    from->dispatchEvent(e);
}

void NavigationEvent::loaderOn(EventDispatcher* from, const QString& msg, const QString& load)
{
    // This id must stay equal to NavigationId::LoaderOn.
    NavigationEvent e(CHANGE_SCREEN,
                      {{QStringLiteral("id"), QStringLiteral("LoaderOn")}, {QStringLiteral("msg"), msg},
                       {QStringLiteral("load"), load}},
                      true);
    from->dispatchEvent(e);
}

int NavigationEvent::loaderOnFor(EventDispatcher* from, const QString& msg)
{
    static int lastTicket = 0;
    const int ticket = ++lastTicket;
    NavigationEvent e(CHANGE_SCREEN,
                      {{QStringLiteral("id"), QStringLiteral("LoaderOn")}, {QStringLiteral("msg"), msg},
                       {QStringLiteral("load"), QStringLiteral("1")}, {TICKET, QString::number(ticket)}},
                      true);
    from->dispatchEvent(e);
    return ticket;
}

void NavigationEvent::loaderOff(EventDispatcher* from, int ticket)
{
    NavigationEvent e(CHANGE_SCREEN, {{QStringLiteral("id"), QStringLiteral("LoaderOff")}, {TICKET, QString::number(ticket)}},
                      true);
    from->dispatchEvent(e);
}
