#pragma once
#include "component/ScrollList/ListView.h"

// The calculator list: one row per entry of Hesap_db's menu_ar under the hub's title bar, rebuilt
// from scratch and scrolled to the top at every showing. A row's tap that ends no drag is passed
// on to the hub as a DataEvent with the row's index.
class HesapMakinesiList : public ListView {
    Q_OBJECT
public:
    HesapMakinesiList();

protected:
    int rowCount() const override;
    DisplayObject* makeRow(int position) override;
    qreal estimatedPitch(int position) const override;
    qreal drawnPitch(const DisplayObject* row, int position) const override;
    qreal fitContent(qreal rowsEnd) override;
    void listLoader() override;
};
