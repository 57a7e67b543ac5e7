/*
 * Feeds the list from Kurum_db::list_ar, which is read anew for each count, while a row is made
 * from its position alone.
 */
#include "screens/KurumList.h"
#include "data/Kurum_db.h"
#include "screens/list/KurumListClip.h"

KurumList::KurumList() : RowList(QStringLiteral("KurumList"), 0) {}

int KurumList::rowCount() const { return int(Kurum_db::list_ar.size()); }

DisplayObject* KurumList::newRow(int position) { return new KurumListClip(position); }

qreal KurumList::estimatedHeight(int position) const
{
    return KurumListClip::heightFor(position, ListRow::Measure::Estimate);
}
