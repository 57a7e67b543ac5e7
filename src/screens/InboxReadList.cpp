#include "screens/InboxReadList.h"
#include "component/ScrollList/ScrollList.h"
#include "data/Inbox_db.h"
#include "screens/list/InboxReadListClip.h"
#include "settings/GeneralSettings.h"
#include "utils/ScreenFrame.h"

InboxReadList::InboxReadList() : ListView(QStringLiteral("InboxReadList"))
{
    titleBottomHeight = BOTTOM * GeneralSettings::scaleFactor;
    titleBgHeight = ScreenFrame::TITLE_BAR_HEIGHT * GeneralSettings::scaleFactor;
    container->setY(titleBgHeight);
    // Above the filler, beside the bubbles' holder: a press on the header drags the list.
    m_header = new DisplayObject(QStringLiteral("header_mc"));
    m_header->setTapEnabled(false);
    container->addChild(m_header);
}

void InboxReadList::listLoader()
{
    const qreal s = GeneralSettings::scaleFactor;
    const qreal screen = screenWidth();
    list_mc->setY(m_headerHeight);
    qreal top = 20 * s;
    for (int i = 0; i < Inbox_db::read_ar.size(); ++i) {
        auto* item = new InboxReadListClip(i, m_otherName);
        addRow(item);
        const bool own = Inbox_db::read_ar.at(i).id == QLatin1String("0");
        item->setPos(own ? screen - 20 * s - InboxReadListClip::bubbleWidth() : 20 * s, top);
        item->initialize();
        top = item->y() + item->itemHeight + GAP * s;
    }
    // The height from the items' own, not from measuring the built items: that would lay out the
    // texts of every item, also of those out of view.
    const qreal bubbles = Inbox_db::read_ar.isEmpty() ? 0 : top - GAP * s + 20 * s;
    const qreal content = m_headerHeight + bubbles;
    drawFiller(content, visibleHeight());
    containerHeight = qMax(content, visibleHeight());
    scrolListGuncelle();
    if (containerHeight > visibleHeight())
        scrollList()->listeyiSonaGetir();
}
