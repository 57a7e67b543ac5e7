/*
 * Places rows by adding up their heights, paints the container to its full length and leaves the
 * drawing of the rows to addRowsInView().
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

void RowList::listLoader()
{
    const qreal s = GeneralSettings::scaleFactor;
    const qreal top = m_firstRowY * s;
    qreal y = top;
    const int count = rowCount();
    QList<qreal> tops;
    tops.reserve(count);
    for (int i = 0; i < count; ++i) {
        tops << y;
        y += rowHeight(i);
    }
    const qreal rows = y - top;
    const qreal visible = visibleHeight();
    // At scale 1 in a view of 800, rows of 500 paint 760 and rows of 1000 paint 1040.
    const qreal painted = rows < visible ? visible - 40 * s : rows + 40 * s;
    drawFiller(painted, painted);
    addRowsInView(tops, [this, tops, s](int i) {
        DisplayObject* row = makeRow(i);
        row->setPos(20 * s, tops.at(i));
        return row;
    });
    containerHeight = container->height();
    // An existing ScrollList is updated even when the rows now fit, or it would go on scrolling by
    // the former height.
    if (!m_scrollOnlyWhenTaller || scrollList() || rows > visible)
        scrolListGuncelle();
}
