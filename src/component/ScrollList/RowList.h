#pragma once
#include "component/ScrollList/ListView.h"

// A list view of rows that stand one directly under the other at x 20 below the title bar, each
// cached as a picture, drawn as they come near the view. The container is painted to the rows'
// height plus 40, or to the visible height less 40 when the rows are shorter than that; the
// visible height ends bottomMargin above the screen's foot. The scrolling list is made at the
// first build, or, with scrollOnlyWhenTaller, at the first build whose rows do not fit; once made
// it stays for every later build.
class RowList : public ListView {
    Q_OBJECT
protected:
    RowList(const QString& name, qreal bottomMargin, qreal firstRowY = 20, bool scrollOnlyWhenTaller = false);

    // The row at that position, not placed yet.
    virtual DisplayObject* newRow(int position) = 0;
    // The row's height at that position, guessed before it is drawn (device pixels).
    virtual qreal estimatedHeight(int position) const = 0;

    DisplayObject* makeRow(int position) final;
    qreal estimatedPitch(int position) const final { return estimatedHeight(position); }
    qreal fitContent(qreal rowsEnd) final;
    void listLoader() override;

private:
    qreal m_firstRowY;   // design pixels
    bool m_scrollOnlyWhenTaller;
};
