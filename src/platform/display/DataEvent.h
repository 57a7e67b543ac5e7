#pragma once
#include "platform/display/Event.h"

// The plain report of a child view to its owner (a row to its list, a list to its screen): one text.
class DataEvent : public Event {
public:
    static inline const QString DATA = QStringLiteral("data");

    explicit DataEvent(QString text, QString type = DATA, bool bubbles = false)
        : Event(std::move(type), bubbles), m_text(std::move(text)) {}
    const QString& text() const { return m_text; }

private:
    QString m_text;
};
