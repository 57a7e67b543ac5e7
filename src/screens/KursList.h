#pragma once
#include "component/ScrollList/PictureCardList.h"

// The course cards of Kurs_db under the title bar, one KursListClip per course, above the 130
// kept free at the foot for the request button. A card's tap (not the end of a drag) is reported
// to the screen as an empty DataEvent.
class KursList : public PictureCardList {
    Q_OBJECT
public:
    KursList();

protected:
    int rowCount() const override;
    DisplayObject* makeCard(int position) override;
    qreal estimatedCardHeight(int position) const override;
};
