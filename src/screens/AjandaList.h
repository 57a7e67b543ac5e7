#pragma once
#include "component/ScrollList/RowList.h"

// The technical documents catalogue's list view, built for one level: the top level (the empty
// group) lists one row per group, in sorted order, and then the documents of no group (those of
// the empty group first, then those of "-"); a group lists its documents. Rows start right at the
// title bar's foot, and the scrolling list is made only once a level does not fit. A tap that is
// no drag opens a document row's document; a group row's tap is reported to the screen.
class AjandaList : public RowList {
    Q_OBJECT
public:
    AjandaList();

    using RowList::initialize;
    void initialize(const QString& group);

    QString listGroup;   // the level the rows were built for

protected:
    int rowCount() const override;
    DisplayObject* newRow(int position) override;
    qreal estimatedHeight(int position) const override;
    void clickBtn(DisplayObject* row, const QString& text) override;

private:
    QList<int> m_records;   // the record shown by each row, in row order
};
