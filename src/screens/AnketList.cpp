#include "screens/AnketList.h"
#include "data/Anket_db.h"
#include "screens/list/AnketListClip.h"
#include "settings/GeneralSettings.h"
#include "utils/ScreenFrame.h"
#include <algorithm>

AnketList::AnketList() : ListView(QStringLiteral("AnketList"))
{
    titleBgHeight = GeneralSettings::scaled(ScreenFrame::TITLE_BAR_HEIGHT);
    container->setY(titleBgHeight);
}

qreal AnketList::rowWidth() const { return screenWidth() - GeneralSettings::scaled(40); }

int AnketList::rowCount() const { return int(Anket_db::list_ar.size()); }

DisplayObject* AnketList::makeRow(int position)
{
    auto* row = new AnketListClip(position, rowWidth());
    row->setX(GeneralSettings::scaled(20));
    return row;
}

qreal AnketList::estimatedPitch(int position) const { return AnketListClip::estimatedHeight(position, rowWidth()); }

qreal AnketList::drawnPitch(const DisplayObject* row, int) const
{
    return static_cast<const AnketListClip*>(row)->rowHeight();
}

qreal AnketList::fitContent(qreal rowsEnd)
{
    // Scrolled to its end, the last row's separator meets the foot of the screen; a short list
    // still takes taps down to near the foot.
    drawFiller(rowsEnd, std::max(rowsEnd, screenHeight() - GeneralSettings::scaled(200)));
    return std::max(rowsEnd, container->graphics().bounds().bottom());
}

void AnketList::listLoader()
{
    showRows(GeneralSettings::scaled(20));
    scrolListGuncelle();
}
