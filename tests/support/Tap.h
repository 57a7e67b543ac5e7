#pragma once
#include <QPointF>
#include <QString>

class DisplayObject;

// Taps as a finger does: a press and a release through the stage at one point, so that whatever
// lies on top there (an overlay, a label that takes no taps, a hit area) decides what is hit.
class Tap {
public:
    // Taps the centre of the topmost visible element of that name; false when none is visible.
    static bool on(const QString& name);
    static void at(const QPointF& stagePos);
    // Press, move in steps and release: a drag from one stage point to another.
    static void drag(const QPointF& from, const QPointF& to, int steps = 8);
    // The centre of an element's drawn area, in stage pixels.
    static QPointF centreOf(const DisplayObject* element);
};
