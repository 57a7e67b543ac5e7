#pragma once
#include "screens/list/ListRow.h"

// One job ad in the list: the hard-hat icon, the company over its field of activity, the arrow.
// A tap notes the ad as the chosen one (Ilan_db::list_selected), drag or not.
class IlanListClip : public ListRow {
    Q_OBJECT
public:
    explicit IlanListClip(int index);

    // The row's height for the record at that index, known before the row is drawn.
    static qreal heightFor(int index, Measure how = Measure::Exact);

    TextLabel* name_txt = nullptr;
    TextLabel* alan_txt = nullptr;

protected:
    void addedToStage() override;
    void tapped() override;
};
