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
    void listLoader() override;
};
