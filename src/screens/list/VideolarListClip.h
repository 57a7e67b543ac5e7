#pragma once
#include "screens/list/ListRow.h"

// One video in the list: its title over its date, and the arrow.
class VideolarListClip : public ListRow {
    Q_OBJECT
public:
    explicit VideolarListClip(int index);

    // The row's height for the record at that index, known before the row is drawn.
    static qreal heightFor(int index, Measure how = Measure::Exact);

    // Opens the video outside the app; a video without an address opens nothing.
    void sendUrl();

    TextLabel* name_txt = nullptr;
    TextLabel* date_txt = nullptr;

protected:
    void addedToStage() override;
};
