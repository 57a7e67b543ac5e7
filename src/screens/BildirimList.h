#pragma once
#include "component/ScrollList/ListView.h"

// The notifications' list: one row per record of Bildirim_db, stacked under the title bar with
// equal margins, rebuilt on every initialize. It always scrolls, even when the rows fit. A tap
// (not the end of a drag) opens the row's link.
class BildirimList : public ListView {
    Q_OBJECT
public:
    BildirimList();

    static constexpr int MARGIN = 20;   // design pixels at the sides, above the first row and between rows

protected:
    void listLoader() override;
    void clickBtn(DisplayObject* row, const QString& text) override;
};
