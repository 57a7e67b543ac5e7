#pragma once
#include "screens/list/ListRow.h"

// One legislation document in the list: its title and the arrow.
class MevzuatListClip : public ListRow {
    Q_OBJECT
public:
    explicit MevzuatListClip(int index);

    // The row's height for the record at that index, known before the row is drawn.
    static qreal heightFor(int index, Measure how = Measure::Exact);

    // Opens the document outside the app; a document without an address opens nothing.
    void sendUrl();

    TextLabel* name_txt = nullptr;

protected:
    void addedToStage() override;
};
