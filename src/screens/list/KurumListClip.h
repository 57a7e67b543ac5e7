#pragma once
#include "screens/list/ListRow.h"

// One partner institution in the list: its icon, its name and the arrow. A tap notes the
// institution as the chosen one (Kurum_db::list_selected), drag or not.
class KurumListClip : public ListRow {
    Q_OBJECT
public:
    explicit KurumListClip(int index);

    // The row's height for the record at that index, known before the row is drawn.
    static qreal heightFor(int index, Measure how = Measure::Exact);

    TextLabel* name_txt = nullptr;

protected:
    void addedToStage() override;
    void tapped() override;
};
