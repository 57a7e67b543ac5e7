#pragma once
#include <QString>

// One tile of the home grid.
struct MenuEntry {
    int id = 0;          // turned into the tile's navigation id by the home page
    QString name;        // caption
    int bg = 0;          // frame of the tile's icon artwork; equal to id
    double count = 0;    // badge, shown when above 0; a reply that is no count leaves NaN here
};
