/*
 * Feeds CardList from Uyari_db::list_ar, one UyariListClip per record, with a height guessed from
 * the index before a card exists and read from the card itself afterwards.
 */
#include "screens/UyariList.h"
#include "data/Uyari_db.h"
#include "screens/list/UyariListClip.h"

UyariList::UyariList() : CardList(QStringLiteral("UyariList")) {}

int UyariList::cardCount() const { return int(Uyari_db::list_ar.size()); }

DisplayObject* UyariList::makeCard(int index, qreal width) const { return new UyariListClip(index, width); }

qreal UyariList::estimatedCardHeight(int index, qreal width) const
{
    return UyariListClip::estimatedHeight(index, width);
}

qreal UyariList::cardHeight(const DisplayObject* card) const
{
    // The cast holds because makeCard builds nothing but UyariListClip.
    return static_cast<const UyariListClip*>(card)->cardHeight();
}
