#pragma once
#include "component/ScrollList/ListView.h"

// A list view of picture cards under the title bar, scrolled down to footMargin (device pixels)
// above the screen's foot: the course and event lists keep that room for their request button.
class PictureCardList : public ListView {
    Q_OBJECT
public:
    PictureCardList(const QString& name, qreal footMargin);
};
