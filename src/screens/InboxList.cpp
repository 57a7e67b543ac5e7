/*
 * Builds the message rows from Inbox_db::list_ar whenever listLoader runs, under a title bar whose
 * height offsets the container.
 */
#include "screens/InboxList.h"
#include "data/Inbox_db.h"
#include "screens/list/InboxListClip.h"
#include "settings/GeneralSettings.h"
#include "utils/ScreenFrame.h"

InboxList::InboxList() : ListView(QStringLiteral("InboxList"))
{
    titleBgHeight = ScreenFrame::TITLE_BAR_HEIGHT * GeneralSettings::scaleFactor;
    container->setY(titleBgHeight);
}

void InboxList::listLoader()
{
    const qreal s = GeneralSettings::scaleFactor;
    const qreal width = screenWidth() - 40 * s;
    for (int i = 0; i < Inbox_db::list_ar.size(); ++i) {
        auto* row = new InboxListClip(i, width);
        // At scale 1 row 0 stands at 20 and row 2 at 20 + 2 * 140 = 300.
        row->setPos(20 * s, 20 * s + i * ROW_PITCH * s);
        addRow(row);
        row->initialize();
    }
    drawFiller(rowsBottom() + 20 * s, visibleHeight());
    finishBuild();
}
