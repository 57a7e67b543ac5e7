#pragma once
#include <QColor>

class DisplayObject;

// Clears the target's drawing and draws one filled outline from (0, 0) to (width, height). Each
// corner is a quadratic curve through the rectangle's corner; radii and the line are raw pixels.
// The line is drawn only when its thickness is not 0.
class DrawRoundRect {
public:
    static void Action(DisplayObject* target, qreal width, qreal height, qreal radiusTopLeft, qreal radiusTopRight,
                       qreal radiusBottomLeft, qreal radiusBottomRight, qreal lineThickness, const QColor& lineColour,
                       const QColor& fillColour, qreal fillAlpha);
};
