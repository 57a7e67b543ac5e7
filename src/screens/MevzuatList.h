#pragma once
#include "component/ScrollList/RowList.h"

// The legislation documents' list view: one MevzuatListClip per document; a tap that is no drag
// opens the document.
class MevzuatList : public RowList {
    Q_OBJECT
public:
    MevzuatList();

protected:
    int rowCount() const override;
    DisplayObject* newRow(int position) override;
    qreal estimatedHeight(int position) const override;
    void clickBtn(DisplayObject* row, const QString& text) override;
};
