#pragma once
#include "component/ScrollList/ListView.h"

// A grid of service tiles, three to a row, rebuilt from scratch on every initialize: the home
// page's services (one tile per entry of Menu_db, below the title bar) and, in mode "inbox", the
// chamber's offices (one per contact of Inbox_db, below the contacts screen's prompt). The grid
// scrolls only once its tiles' span exceeds the space from its top to the screen's foot. A tile's
// tap (not the end of a drag) is reported as a DataEvent with the entry's id.
class MenuList : public ListView {
    Q_OBJECT
public:
    MenuList();

    // The tile size for a screen of that width, in device pixels.
    static qreal tileWidth();
    static qreal tileHeight();

protected:
    // A grid whose top lies top design pixels below the screen's, with tiles of that mode.
    MenuList(const QString& name, qreal top, const QString& tileMode);

    void listLoader() override;

private:
    int tileCount() const;

    QString m_tileMode;
};
