/*
 * Turns an element's name into pointer events at its centre on the current stage, which then finds
 * the receiver itself. A true result from on() means that the element was found, not that it was
 * the one hit.
 */
#include "support/Tap.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Stage.h"

bool Tap::on(const QString& name)
{
    const DisplayObject* element = Stage::current() ? Stage::current()->findVisible(name) : nullptr;
    if (!element)
        return false;
    at(centreOf(element));
    return true;
}

void Tap::at(const QPointF& stagePos)
{
    Stage::current()->pointerPress(stagePos);
    Stage::current()->pointerRelease(stagePos);
}

void Tap::drag(const QPointF& from, const QPointF& to, int steps)
{
    Stage* stage = Stage::current();
    stage->pointerPress(from);
    // From 0 to 80 in 8 steps the moves land on 10, 20 and so on to 80, so the last one is already
    // at the release point.
    for (int i = 1; i <= steps; ++i)
        stage->pointerMove(from + (to - from) * (qreal(i) / steps));
    stage->pointerRelease(to);
}

QPointF Tap::centreOf(const DisplayObject* element)
{
    return element->mapRectToScene(element->contentBounds()).center();
}
