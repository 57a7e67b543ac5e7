#pragma once
#include "component/ScrollList/ListView.h"

// The topics' switches: one full-width row per record of Tags_db, 110 design pixels high, one
// under another from the title bar down, rebuilt on every initialize. It scrolls only once its
// rows no longer fit (and keeps its scrolling list from then on). A row switches on the press;
// while the scrolling list reports a drag the press is ignored.
class BildirimAyarlariList : public ListView {
    Q_OBJECT
public:
    BildirimAyarlariList();

    static constexpr int ROW_HEIGHT = 110;   // design pixels

protected:
    int rowCount() const override;
    DisplayObject* makeRow(int position) override;
    qreal estimatedPitch(int position) const override;
    qreal drawnPitch(const DisplayObject* row, int position) const override;
    qreal fitContent(qreal rowsEnd) override;
    void listLoader() override;
    void clickBtn(DisplayObject* row, const QString& text) override;
};
