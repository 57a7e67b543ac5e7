#pragma once
#include <QColor>
#include <QRectF>
#include <QString>
#include <functional>

class Asset;
class DisplayObject;

// The two frames a screen opens with. A member screen has a bar 100 design pixels high with its
// title and, where it has a way back, the back arrow under the hit area "back_btn"; an entry screen
// has a 150-high band without a fill and a larger title in the brand colour instead.
//
// Every tap target of a screen gets its action where it is made (DisplayObject::onTap): the back
// area here, a button by chaining onTap on what button() returns.
class ScreenFrame {
public:
    // Both add their parts to the screen and return the "back_btn" hit area, bound to back; without
    // a back action there is no arrow and they return null.
    static DisplayObject* titleBar(DisplayObject* screen, const QString& title, std::function<void()> back = {});
    static DisplayObject* entryBand(DisplayObject* screen, const QString& title, std::function<void()> back = {});

    // The page's icon in the brand colour, centred across the screen with its top at top (pixels).
    static Asset* centredIcon(DisplayObject* screen, const QString& assetName, qreal top);

    // A filled rectangle named for its taps, with its white semibold label (name + "_txt") centred
    // on it. The label is a child that takes no taps, so it moves with the button and a tap on it
    // reaches the button. rect is in the screen's pixels, labelSize in device pixels; an empty
    // face is the semibold one.
    static DisplayObject* button(DisplayObject* screen, const QString& name, const QRectF& rect, const QColor& fill,
                                 const QString& label, qreal labelSize, const QString& face = {});

    static constexpr int TITLE_BAR_HEIGHT = 100;
    static constexpr int ENTRY_BAND_HEIGHT = 150;
};
