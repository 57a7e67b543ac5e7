#pragma once
#include "component/ScrollList/ListView.h"

// The home page's service grid: one tile per entry of Menu_db, three to a row, below the title
// bar, rebuilt from scratch on every initialize. It scrolls only once its tiles no longer fit.
// A tile's tap (not the end of a drag) is reported as a DataEvent with the entry's id.
class MenuList : public ListView {
    Q_OBJECT
public:
    MenuList();

    // The tile size for a screen of that width, in device pixels.
    static qreal tileWidth();
    static qreal tileHeight();

protected:
    void listLoader() override;
};
