#pragma once
#include "platform/display/DisplayObject.h"

class Asset;
class TextLabel;

// What a screen shows where its list would be when there is nothing to list: the empty-list icon
// `alertIcon` centred across the screen and, 30 design pixels under it, the text `alert_txt`.
// Screens that put a button under the text place it from bottom().
class EmptyState : public DisplayObject {
    Q_OBJECT
public:
    // Adds the (hidden) empty state to the screen with the icon's top at top (pixels).
    EmptyState(DisplayObject* screen, qreal top);

    void show(const QString& text);
    void hide();
    // The foot of the text, in the screen's coordinates.
    qreal bottom() const;

    Asset* alertIcon = nullptr;
    TextLabel* alert_txt = nullptr;
};
