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

void AnketList::listLoader()
{
    const auto scaled = GeneralSettings::scaled;
    const qreal width = screenWidth() - scaled(40);
    qreal y = scaled(20);
    for (int i = 0; i < int(Anket_db::list_ar.size()); ++i) {
        auto* row = new AnketListClip(i, width);
        row->setPos(scaled(20), y);
        addRow(row);
        y += row->rowHeight();
    }
    // Scrolled to its end, the last row's separator meets the foot of the screen; a short list
    // still takes taps down to near the foot.
    drawFiller(y, std::max(y, screenHeight() - scaled(200)));
    finishBuild();
}
