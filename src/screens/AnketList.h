#pragma once
#include "component/ScrollList/ListView.h"

// The survey list's rows: one per survey of Anket_db, from the title bar's foot down with no gap
// between them and nothing below the last one. A row's tap (not the end of a drag) is reported
// to the screen.
class AnketList : public ListView {
    Q_OBJECT
public:
    AnketList();

protected:
    int rowCount() const override;
    DisplayObject* makeRow(int position) override;
    qreal estimatedPitch(int position) const override;
    qreal drawnPitch(const DisplayObject* row, int position) const override;
    qreal fitContent(qreal rowsEnd) override;
    void listLoader() override;

private:
    qreal rowWidth() const;
};
