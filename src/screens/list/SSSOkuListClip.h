#pragma once
#include "platform/display/DisplayObject.h"

class TextLabel;

// One answer of the open forum thread: the author's name and the date on a line over a speech
// bubble with the text. The member's own answers stand on the right in green, everybody else's
// on the left in blue, each under the name the thread gives its author. It reads its entry of
// SSS_db once, when it is drawn, and takes no taps.
class SSSOkuListClip : public DisplayObject {
    Q_OBJECT
public:
    // index: the entry of read_ar, 1 and up (the first entry is the thread's header).
    // nameLineHeight: one line of the name's face, which the bubble starts below.
    SSSOkuListClip(int index, qreal bubbleWidth, qreal nameLineHeight);

    // One line of the name's face at the current scale: the list measures it once per build.
    static qreal nameLineHeight();

    int index;
    bool own = false;
    TextLabel* name_txt = nullptr;
    TextLabel* tarih_txt = nullptr;
    DisplayObject* bubble = nullptr;
    TextLabel* msg_txt = nullptr;

    // The bubble's foot in the clip's coordinates.
    qreal bubbleBottom() const;
    // What bubbleBottom will be for entry index once drawn, guessed from the text's length, so a
    // list can place its bubbles before drawing them.
    static qreal estimatedBubbleBottom(int index, qreal bubbleWidth, qreal nameLineHeight);

    static inline const QColor OWN_FILL{0x87, 0xBB, 0x71};
    static inline const QColor OTHER_FILL{0x77, 0xA7, 0xD4};
    static constexpr qreal OWN_OFFSET = 100;   // design pixels an own bubble is set to the right

protected:
    void addedToStage() override;

private:
    static bool isOwn(const QString& senderId);
    // The text's wrapping width in a bubble of that width.
    static qreal textWidthIn(bool own, qreal bubbleWidth);

    qreal m_width;
    qreal m_nameLine;
};
