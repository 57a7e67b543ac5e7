#pragma once
#include "component/ScrollList/RowList.h"

// The videos' list view: one VideolarListClip per video; a tap that is no drag opens the video.
class VideolarList : public RowList {
    Q_OBJECT
public:
    VideolarList();

protected:
    int rowCount() const override;
    DisplayObject* newRow(int position) override;
    qreal estimatedHeight(int position) const override;
    void clickBtn(DisplayObject* row, const QString& text) override;
};
