#pragma once
#include "component/ScrollList/ListView.h"

// A list view of cards of their own heights, stacked under the title bar with equal margins at
// the sides, above the first card and between cards, rebuilt on every initialize and drawn as
// they come near the view. It always scrolls, even when the cards fit. A concrete card list says
// how many cards there are, how one is made, how tall one will be (guessed before it is drawn)
// and how tall a drawn one is; a card's tap goes to clickBtn as in every list view.
class CardList : public ListView {
    Q_OBJECT
public:
    static constexpr int MARGIN = 20;   // design pixels

protected:
    explicit CardList(const QString& name);

    virtual int cardCount() const = 0;
    // The card at that index, as wide as given; it draws itself once it is added to the list.
    virtual DisplayObject* makeCard(int index, qreal width) const = 0;
    // The height of the card at that index, guessed before it is drawn (device pixels).
    virtual qreal estimatedCardHeight(int index, qreal width) const = 0;
    // The height of a card once drawn (device pixels).
    virtual qreal cardHeight(const DisplayObject* card) const = 0;

    int rowCount() const final { return cardCount(); }
    DisplayObject* makeRow(int position) final;
    qreal estimatedPitch(int position) const final;
    qreal drawnPitch(const DisplayObject* row, int position) const final;
    qreal fitContent(qreal rowsEnd) final;
    void listLoader() override;

private:
    qreal cardWidth() const;
};
