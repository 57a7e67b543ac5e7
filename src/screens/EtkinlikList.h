#pragma once
#include "component/ScrollList/PictureCardList.h"

// The upcoming events of Etkinlik_db under the title bar: the entry row into the past events,
// then one card per event, above the 130 kept free at the foot for the request button. A row's
// tap (not the end of a drag) is reported to the screen as a DataEvent: "gecmis" for the entry
// row, empty for a card.
class EtkinlikList : public PictureCardList {
    Q_OBJECT
public:
    EtkinlikList();

protected:
    // The entry row leads into the past events from a list of at least one event only; it is the
    // row at position 0, and the event at index i the row at i + 1.
    int rowCount() const override;
    DisplayObject* makeCard(int position) override;
    qreal estimatedCardHeight(int position) const override;
};
