#pragma once
#include "component/ScrollList/ListView.h"

// A list view of picture cards under the title bar, scrolled down to footMargin (device pixels)
// above the screen's foot: the course and event lists keep that room for their request button.
// The cards stand 20 apart from 20 below the container's top at x 20, each drawn, and its picture
// asked for, as it comes near the view; a card dropped far from the view and met again is drawn,
// and its picture asked for, afresh.
class PictureCardList : public ListView {
    Q_OBJECT
public:
    PictureCardList(const QString& name, qreal footMargin);

protected:
    // The card at that position, not placed yet; it draws itself once it is on the list.
    virtual DisplayObject* makeCard(int position) = 0;
    // Its height, guessed before it is drawn (device pixels).
    virtual qreal estimatedCardHeight(int position) const = 0;

    DisplayObject* makeRow(int position) final;
    qreal estimatedPitch(int position) const final;
    qreal drawnPitch(const DisplayObject* row, int position) const final;
    qreal fitContent(qreal rowsEnd) final;
    void listLoader() final;
};
