#pragma once
#include "component/ScrollList/ListView.h"

// A list view of rows that stand one directly under the other at x 20 below the title bar, each
// cached as a picture. The rows are placed by their heights before any is drawn; those near the
// view are drawn at once, the others as the list is scrolled towards them, so a rebuild costs
// what the view shows. The container is painted to the rows' height plus 40, or to the visible
// height less 40 when the rows are shorter than that; the visible height ends bottomMargin above
// the screen's foot. The scrolling list is made at the first build, or, with scrollOnlyWhenTaller,
// at the first build whose rows do not fit; once made it stays for every later build.
class RowList : public ListView {
    Q_OBJECT
protected:
    RowList(const QString& name, qreal bottomMargin, qreal firstRowY = 20, bool scrollOnlyWhenTaller = false);

    virtual int rowCount() const = 0;
    virtual DisplayObject* makeRow(int position) = 0;
    // The height the row at that position will have once drawn (device pixels).
    virtual qreal rowHeight(int position) const = 0;

    void listLoader() override;

private:
    qreal m_firstRowY;   // design pixels
    bool m_scrollOnlyWhenTaller;
};
