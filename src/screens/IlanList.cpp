/*
 * Supplies the job-ad list with its rows: their number from Ilan_db, a clip for each position and
 * that position's estimated height.
 */
#include "screens/IlanList.h"
#include "data/Ilan_db.h"
#include "screens/list/IlanListClip.h"

// The status bar takes the screen's last 130 design pixels.
IlanList::IlanList() : RowList(QStringLiteral("IlanList"), 130) {}

int IlanList::rowCount() const { return int(Ilan_db::list_ar.size()); }

DisplayObject* IlanList::newRow(int position) { return new IlanListClip(position); }

qreal IlanList::estimatedHeight(int position) const
{
    return IlanListClip::heightFor(position, ListRow::Measure::Estimate);
}
