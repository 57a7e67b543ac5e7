#pragma once
#include "platform/display/Event.h"
#include <QString>

// The service client's result, dispatched without bubbling on the client itself.
class DataReturnEvent : public Event {
public:
    static inline const QString DATA_LOADED = QStringLiteral("dataLoaded");   // item: the reply body
    static inline const QString DATA_ERROR = QStringLiteral("dataError");     // transport failure; item empty

    explicit DataReturnEvent(const QString& type, QString item = {}) : Event(type, false), item(std::move(item)) {}

    QString item;
};
