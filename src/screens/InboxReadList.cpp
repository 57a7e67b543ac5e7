/*
 * Stacks the thread's bubbles from Inbox_db::read_ar, own messages at the right edge and the other
 * side's at the left. InboxRead sets the top and the name first, then initializes the list, which
 * runs listLoader.
 */
#include "screens/InboxReadList.h"
#include "component/ScrollList/ScrollList.h"
#include "data/Inbox_db.h"
#include "screens/list/InboxReadListClip.h"
#include "settings/GeneralSettings.h"
#include "utils/ScreenFrame.h"

InboxReadList::InboxReadList() : ListView(QStringLiteral("InboxReadList"))
{
    titleBottomHeight = BOTTOM * GeneralSettings::scaleFactor;
    // A starting value only: InboxRead moves the top below its header once the header's height is
    // known.
    setTop(ScreenFrame::TITLE_BAR_HEIGHT * GeneralSettings::scaleFactor);
}

void InboxReadList::setTop(qreal top)
{
    // An unchanged top keeps the present scrolling list.
    if (top == titleBgHeight)
        return;
    // The scrolling list keeps the window it was made with: a new top needs a new one.
    scrollRemove();
    titleBgHeight = top;
    container->setY(top);
}

void InboxReadList::listLoader()
{
    const qreal s = GeneralSettings::scaleFactor;
    const qreal screen = screenWidth();
    qreal top = 20 * s;
    for (int i = 0; i < Inbox_db::read_ar.size(); ++i) {
        auto* item = new InboxReadListClip(i, m_otherName);
        addRow(item);
        // An id of "0" marks the member's own message. At scale 1 on a screen 640 wide, a bubble
        // 400 wide goes to x 220 if own, otherwise to x 20.
        const bool own = Inbox_db::read_ar.at(i).id == QLatin1String("0");
        item->setPos(own ? screen - 20 * s - InboxReadListClip::bubbleWidth() : 20 * s, top);
        item->initialize();
        // Measured after initialize, from the item itself, so the next bubble follows the real
        // height of this one.
        top = item->y() + item->height() + GAP * s;
    }
    drawFiller(rowsBottom() + 20 * s, visibleHeight());
    finishBuild();
    if (containerHeight > visibleHeight())
        scrollList()->listeyiSonaGetir();
}
