#pragma once
#include "DemoRequest.h"
#include "DemoService.h"
#include <QList>
#include <QPair>
#include <QString>

// One request to the demo member service, answered in the test's own process: the fields in the
// order the app posts them, the reply as the service writes it.
inline QString ask(DemoService& service, const QList<QPair<QString, QString>>& fields)
{
    return service.answer(DemoRequest(fields));
}
