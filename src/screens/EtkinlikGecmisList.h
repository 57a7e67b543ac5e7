#pragma once
#include "component/ScrollList/PictureCardList.h"

// The past events of Etkinlik_db under the title bar, one EtkinlikGecmisListClip per event,
// down to the screen's foot. It reports nothing: a tap on a card's presentation or video (not
// the end of a drag) opens that link outside the app.
class EtkinlikGecmisList : public PictureCardList {
    Q_OBJECT
public:
    EtkinlikGecmisList();

protected:
    int rowCount() const override;
    DisplayObject* makeCard(int position) override;
    qreal estimatedCardHeight(int position) const override;
    void clickBtn(DisplayObject* row, const QString& text) override;
};
