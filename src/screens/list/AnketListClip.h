#pragma once
#include "platform/display/DisplayObject.h"

class Asset;
class TextLabel;

// One survey of the survey list: its icon, its title wrapping over as many lines as it needs and
// the chevron, on a row as tall as the title plus 30 above and below, with the grey separator
// along its foot. A tap notes the survey as the tapped one and reports it to the list.
class AnketListClip : public DisplayObject {
    Q_OBJECT
public:
    // index: the survey's place in Anket_db::list_ar; width: the row's width in pixels.
    AnketListClip(int index, qreal width);

    int index() const { return m_index; }
    qreal rowHeight() const { return m_height; }
    // The row's height for the survey at that index, guessed before it is drawn.
    static qreal estimatedHeight(int index, qreal width);

    Asset* anketIcon = nullptr;
    TextLabel* name_txt = nullptr;
    Asset* rightIcon = nullptr;

private:
    int m_index;
    qreal m_height = 0;
};
