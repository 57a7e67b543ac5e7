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

int InboxReadList::rowCount() const { return int(Inbox_db::read_ar.size()); }

DisplayObject* InboxReadList::makeRow(int position)
{
    const qreal s = GeneralSettings::scaleFactor;
    auto* item = new InboxReadListClip(position, m_otherName);
    const bool own = Inbox_db::read_ar.at(position).id == QLatin1String("0");
    item->setX(own ? screenWidth() - 20 * s - InboxReadListClip::bubbleWidth() : 20 * s);
    return item;
}

qreal InboxReadList::estimatedPitch(int position) const
{
    return InboxReadListClip::estimatedHeight(position, m_nameLine) + GAP * GeneralSettings::scaleFactor;
}

qreal InboxReadList::drawnPitch(const DisplayObject* row, int) const
{
    return static_cast<const InboxReadListClip*>(row)->itemHeight + GAP * GeneralSettings::scaleFactor;
}

qreal InboxReadList::fitContent(qreal rowsEnd)
{
    const qreal s = GeneralSettings::scaleFactor;
    // The height from the items' own, not from measuring the drawn items.
    const qreal bubbles = Inbox_db::read_ar.isEmpty() ? 0 : rowsEnd - GAP * s + 20 * s;
    const qreal content = m_headerHeight + bubbles;
    drawFiller(content, visibleHeight());
    return qMax(content, visibleHeight());
}

void InboxReadList::listLoader()
{
    list_mc->setY(m_headerHeight);
    m_nameLine = InboxReadListClip::nameLineHeight();
    showRows(20 * GeneralSettings::scaleFactor);
    scrolListGuncelle();
    // The bubbles near the end are drawn as the list shows its end, and the end stays at the
    // view's foot as they correct their guessed heights.
    if (containerHeight > visibleHeight())
        scrollList()->listeyiSonaGetir();
}
