#pragma once
#include "platform/display/Event.h"
#include <QPointF>

class DisplayObject;

// A press, move, release or click of the primary touch point. Positions are stage (device) pixels.
class PointerEvent : public Event {
public:
    static inline const QString PRESS = QStringLiteral("press");
    static inline const QString MOVE = QStringLiteral("move");
    static inline const QString RELEASE = QStringLiteral("release");
    static inline const QString CLICK = QStringLiteral("click");

    PointerEvent(QString type, QPointF stagePos, DisplayObject* hit)
        : Event(std::move(type), true), m_stagePos(stagePos), m_hit(hit) {}

    QPointF stagePos() const { return m_stagePos; }
    qreal stageX() const { return m_stagePos.x(); }
    qreal stageY() const { return m_stagePos.y(); }
    DisplayObject* hit() const { return m_hit; }   // the element under the point; may be null for stage moves

private:
    QPointF m_stagePos;
    DisplayObject* m_hit;
};
