/*
 * Builds bubbling screen-change requests as local events; each one dies when its send returns, so
 * a handler must copy what it keeps.
 */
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
