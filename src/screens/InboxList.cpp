/*
 * Lists the records of Inbox_db::list_ar at one fixed pitch under the title bar. Rows are made by
 * position in that array, and guessed and drawn pitch are equal, so drawing a row never shifts the
 * others.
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

int InboxList::rowCount() const { return int(Inbox_db::list_ar.size()); }

DisplayObject* InboxList::makeRow(int position)
{
    const qreal s = GeneralSettings::scaleFactor;
    auto* row = new InboxListClip(position, screenWidth() - 40 * s);
    row->setX(20 * s);
    return row;
}

// Every row takes the same room, drawn or not, and no row's text is laid out to know it.
qreal InboxList::estimatedPitch(int) const { return ROW_PITCH * GeneralSettings::scaleFactor; }

qreal InboxList::drawnPitch(const DisplayObject*, int) const { return ROW_PITCH * GeneralSettings::scaleFactor; }

qreal InboxList::fitContent(qreal rowsEnd)
{
    const qreal content = rowsEnd + 10 * GeneralSettings::scaleFactor;
    drawFiller(content, visibleHeight());
    // A short list still fills the view: at scale 1, rows ending at 300 make 310 of content, which
    // a view of 800 raises to 800.
    return qMax(content, visibleHeight());
}

void InboxList::listLoader()
{
    showRows(20 * GeneralSettings::scaleFactor);
    scrolListGuncelle();
}
