/*
 * Gives RowList one VideolarListClip per entry of Videolar_db::list_ar, built from its position in
 * that list.
 */
#include "screens/VideolarList.h"
#include "data/Videolar_db.h"
#include "screens/list/VideolarListClip.h"

// The list ends 130 design pixels above the screen's foot.
VideolarList::VideolarList() : RowList(QStringLiteral("VideolarList"), 130) {}

int VideolarList::rowCount() const { return int(Videolar_db::list_ar.size()); }

DisplayObject* VideolarList::newRow(int position) { return new VideolarListClip(position); }

qreal VideolarList::estimatedHeight(int position) const
{
    return VideolarListClip::heightFor(position, ListRow::Measure::Estimate);
}

// The cast relies on newRow making only VideolarListClip rows; the text is not needed, as the row
// opens its own video.
void VideolarList::clickBtn(DisplayObject* row, const QString&) { static_cast<VideolarListClip*>(row)->sendUrl(); }
