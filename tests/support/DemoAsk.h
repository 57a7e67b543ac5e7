#pragma once
#include "DemoData.h"
#include "DemoRequest.h"
#include "DemoService.h"
#include <QList>
#include <QPair>
#include <QString>
#include <QtGlobal>
#include <memory>

// One request to the demo member service, answered in the test's own process: the fields in the
// order the app posts them, the reply as the service writes it.
inline QString ask(DemoService& service, const QList<QPair<QString, QString>>& fields)
{
    return service.answer(DemoRequest(fields));
}

// The demo member service over its own data set, not logging; without its data set no demo test
// can run.
inline std::unique_ptr<DemoService> demoService()
{
    DemoData data;
    if (!data.load(DemoData::defaultDir()))
        qFatal("demo data missing");
    auto service = std::make_unique<DemoService>(std::move(data));
    service->setLogging(false);
    return service;
}
