/*
 * Draws a filled box with an optional border and separately rounded corners, replacing what the
 * target showed before.
 */
#include "utils/DrawRoundRect.h"
#include "platform/display/DisplayObject.h"
#include <QPainterPath>

void DrawRoundRect::Action(DisplayObject* target, qreal width, qreal height, qreal tl, qreal tr, qreal bl, qreal br,
                           qreal lineThickness, const QColor& lineColour, const QColor& fillColour, qreal fillAlpha)
{
    Graphics& g = target->graphics();
    g.clear();
    // With square corners and no line a plain rectangle is enough, and no path is built.
    if (tl == 0 && tr == 0 && bl == 0 && br == 0 && lineThickness == 0) {
        g.fillRect(QRectF(0, 0, width, height), fillColour, fillAlpha);
        return;
    }
    // Starts on the left edge below the top left corner and runs clockwise. With a width of 100
    // and a top right radius of 10, the top edge ends at x 90 and curves to (100, 10).
    QPainterPath path(QPointF(0, tl));
    path.quadTo(QPointF(0, 0), QPointF(tl, 0));
    path.lineTo(width - tr, 0);
    path.quadTo(QPointF(width, 0), QPointF(width, tr));
    path.lineTo(width, height - br);
    path.quadTo(QPointF(width, height), QPointF(width - br, height));
    path.lineTo(bl, height);
    path.quadTo(QPointF(0, height), QPointF(0, height - bl));
    path.closeSubpath();
    QPen pen(Qt::NoPen);
    if (lineThickness != 0) {
        pen = QPen(lineColour, lineThickness);
        pen.setJoinStyle(Qt::MiterJoin);
    }
    g.fillPath(path, fillColour, fillAlpha, pen);
}
