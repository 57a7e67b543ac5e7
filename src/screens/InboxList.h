#pragma once
#include "component/ScrollList/ListView.h"

// The conversation list under the title bar: one row per record of Inbox_db::list_ar, 130 design
// pixels high, one every 140, to the foot of the screen. A row's tap that ends no drag is passed
// on to the screen.
class InboxList : public ListView {
    Q_OBJECT
public:
    static constexpr qreal ROW_PITCH = 140;   // design pixels

    InboxList();

protected:
    int rowCount() const override;
    DisplayObject* makeRow(int position) override;
    qreal estimatedPitch(int position) const override;
    qreal drawnPitch(const DisplayObject* row, int position) const override;
    qreal fitContent(qreal rowsEnd) override;
    void listLoader() override;
};
