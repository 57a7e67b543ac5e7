#pragma once
#include "component/ScrollList/RowList.h"

// The partner institutions' list view: one KurumListClip per institution of Kurum_db.
class KurumList : public RowList {
    Q_OBJECT
public:
    KurumList();

protected:
    int rowCount() const override;
    DisplayObject* newRow(int position) override;
    qreal estimatedHeight(int position) const override;
};
