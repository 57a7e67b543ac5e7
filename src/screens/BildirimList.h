#pragma once
#include "component/ScrollList/CardList.h"

// The notifications' list: one row per record of Bildirim_db. A tap (not the end of a drag) opens
// the row's link.
class BildirimList : public CardList {
    Q_OBJECT
public:
    BildirimList();

protected:
    int cardCount() const override;
    DisplayObject* makeCard(int index, qreal width) const override;
    qreal estimatedCardHeight(int index, qreal width) const override;
    qreal cardHeight(const DisplayObject* card) const override;
    void clickBtn(DisplayObject* row, const QString& text) override;
};
