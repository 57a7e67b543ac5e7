#pragma once
#include "component/ScrollList/RowList.h"

// The job ads' list view: one IlanListClip per ad of Ilan_db, above the job-status bar.
class IlanList : public RowList {
    Q_OBJECT
public:
    IlanList();

protected:
    int rowCount() const override;
    DisplayObject* newRow(int position) override;
    qreal estimatedHeight(int position) const override;
};
