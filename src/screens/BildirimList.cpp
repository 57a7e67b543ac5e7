/*
 * Feeds CardList from Bildirim_db: the index of a card is the index of its record, and height,
 * estimate and tap are all left to BildirimListClip.
 */
#include "screens/BildirimList.h"
#include "data/Bildirim_db.h"
#include "screens/list/BildirimListClip.h"

BildirimList::BildirimList() : CardList(QStringLiteral("BildirimList")) {}

int BildirimList::cardCount() const { return int(Bildirim_db::list_ar.size()); }

DisplayObject* BildirimList::makeCard(int index, qreal width) const { return new BildirimListClip(index, width); }

qreal BildirimList::estimatedCardHeight(int index, qreal width) const
{
    return BildirimListClip::estimatedHeight(index, width);
}

// The cast holds because makeCard builds nothing but BildirimListClip.
qreal BildirimList::cardHeight(const DisplayObject* card) const
{
    return static_cast<const BildirimListClip*>(card)->rowHeight();
}

void BildirimList::clickBtn(DisplayObject* row, const QString&) { static_cast<BildirimListClip*>(row)->sendUrl(); }
