#pragma once
#include <QString>

class DisplayObject;

// The two frames a screen opens with. A member screen has a bar 100 design pixels high with its
// title and, where it has a way back, the back arrow under the hit area "back_btn"; an entry screen
// has a 150-high band without a fill and a larger title in the brand colour instead.
class ScreenFrame {
public:
    // Both add their parts to the screen and return the "back_btn" hit area (null without one).
    static DisplayObject* titleBar(DisplayObject* screen, const QString& title, bool withBack = true);
    static DisplayObject* entryBand(DisplayObject* screen, const QString& title, bool withBack = true);

    static constexpr int TITLE_BAR_HEIGHT = 100;
    static constexpr int ENTRY_BAND_HEIGHT = 150;
};
