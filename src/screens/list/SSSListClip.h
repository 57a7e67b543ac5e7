#pragma once
#include "platform/display/DisplayObject.h"

class Asset;
class TextLabel;

// One row of the forum's topic list: the topic icon, the title kept to one line, the author and
// the date, the chevron, and the grey separator along the bottom. It reads its topic of SSS_db
// once, when it is drawn. A tap marks the topic as the selected one and reports it, as a
// non-bubbling DataEvent with the topic's id.
class SSSListClip : public DisplayObject {
    Q_OBJECT
public:
    SSSListClip(int index, qreal rowWidth, qreal rowHeight);

    int index;
    Asset* askIcon = nullptr;
    Asset* rightIcon = nullptr;
    TextLabel* title_txt = nullptr;
    TextLabel* name_txt = nullptr;
    TextLabel* tarih_txt = nullptr;

    static constexpr qreal ROW_HEIGHT = 130;   // design pixels
    static constexpr qreal ROW_GAP = 10;

protected:
    void addedToStage() override;

private:
    qreal m_width;
    qreal m_height;
};
