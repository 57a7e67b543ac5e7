/*
 * Paints the two-part background of a field or row.
 */
#include "settings/ColorSettings.h"
#include "platform/display/DisplayObject.h"

void ColorSettings::textBackground(DisplayObject* target, qreal width, qreal height, bool active)
{
    Graphics& g = target->graphics();
    g.clear();
    // Zero opacity: it shows nothing but gives the box its area.
    g.fillRect(QRectF(0, 0, width, height), Qt::black, 0.0);
    g.fillRect(QRectF(0, height - 2, width, 2), active ? QColor(0x00, 0x7D, 0xB7) : QColor(0xB8, 0xBB, 0xBC));
}
