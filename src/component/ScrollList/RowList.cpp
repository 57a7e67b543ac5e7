/*
 * Adds a fixed layout to the base list view: the offset under the title bar, the rows' x, the
 * painted height and the moment the scrolling list is made. listLoader shows the rows first and
 * measures them afterwards.
 */
#include "component/ScrollList/RowList.h"
#include "settings/GeneralSettings.h"
#include "utils/ScreenFrame.h"

RowList::RowList(const QString& name, qreal bottomMargin, qreal firstRowY, bool scrollOnlyWhenTaller)
    : ListView(name), m_firstRowY(firstRowY), m_scrollOnlyWhenTaller(scrollOnlyWhenTaller)
{
    titleBgHeight = ScreenFrame::TITLE_BAR_HEIGHT * GeneralSettings::scaleFactor;
    titleBottomHeight = bottomMargin * GeneralSettings::scaleFactor;
    container->setY(titleBgHeight);
}

DisplayObject* RowList::makeRow(int position)
{
    DisplayObject* row = newRow(position);
    row->setX(20 * GeneralSettings::scaleFactor);
    return row;
}

qreal RowList::fitContent(qreal rowsEnd)
{
    const qreal s = GeneralSettings::scaleFactor;
    const qreal rows = rowsEnd - m_firstRowY * s;
    const qreal visible = visibleHeight();
    // With scale 1 and 600 visible, rows of 500 paint 560 and rows of 600 paint 640.
    const qreal painted = rows < visible ? visible - 40 * s : rows + 40 * s;
    drawFiller(painted, painted);
    // A first row placed lower than 40 can end below the painted area, so the larger value counts.
    return qMax(painted, rowsEnd);
}

void RowList::listLoader()
{
    showRows(m_firstRowY * GeneralSettings::scaleFactor);
    const qreal rows = rowTop(rowCount()) - m_firstRowY * GeneralSettings::scaleFactor;
    if (!m_scrollOnlyWhenTaller || scrollList() || rows > visibleHeight())
        scrolListGuncelle();
}
