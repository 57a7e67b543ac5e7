#pragma once
#include "component/ScrollList/CardList.h"

// The certificate cards of Uyari_db; each card's alert blinks afresh on every rebuild. Cards take
// no taps.
class UyariList : public CardList {
    Q_OBJECT
public:
    UyariList();

protected:
    int cardCount() const override;
    DisplayObject* makeCard(int index, qreal width) const override;
    qreal estimatedCardHeight(int index, qreal width) const override;
    qreal cardHeight(const DisplayObject* card) const override;
    void clickBtn(DisplayObject*, const QString&) override {}
};
