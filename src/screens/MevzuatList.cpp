/*
 * Builds the rows from Mevzuat_db::list_ar by position and passes a click on to the row itself.
 */
#include "screens/MevzuatList.h"
#include "data/Mevzuat_db.h"
#include "screens/list/MevzuatListClip.h"

MevzuatList::MevzuatList() : RowList(QStringLiteral("MevzuatList"), 0) {}

int MevzuatList::rowCount() const { return int(Mevzuat_db::list_ar.size()); }

DisplayObject* MevzuatList::newRow(int position) { return new MevzuatListClip(position); }

qreal MevzuatList::estimatedHeight(int position) const
{
    return MevzuatListClip::heightFor(position, ListRow::Measure::Estimate);
}

// The cast holds because newRow makes rows of this type only.
void MevzuatList::clickBtn(DisplayObject* row, const QString&) { static_cast<MevzuatListClip*>(row)->sendUrl(); }
