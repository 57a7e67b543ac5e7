#pragma once
#include <QColor>

class DisplayObject;

// The named colours of the app and the underlined box drawn under input fields and list rows.
class ColorSettings {
public:
    static inline const QColor navigation_bar_bg{0x02, 0x48, 0x99};
    static inline const QColor navigation_bar_text{0xFF, 0xFF, 0xFF};
    static inline const QColor logo_color{0x02, 0x48, 0x99};
    static inline const QColor button_blue{0x00, 0x7D, 0xB7};
    static inline const QColor button_red{0xB7, 0x00, 0x3C};
    static inline const QColor button_green{0x00, 0xB7, 0x0B};
    static inline const QColor text_blue{0x00, 0x9C, 0xDE};

    // Clears the target's drawing and makes it a box of that size that takes taps everywhere,
    // with a line 2 raw pixels high along its bottom: blue while active, grey otherwise.
    static void textBackground(DisplayObject* target, qreal width, qreal height, bool active = false);
};
