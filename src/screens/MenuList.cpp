/*
 * Lays out a grid of tiles in three columns and hands it to the scrolling machinery when it is too
 * tall. The mode chosen at construction decides which data list is counted and is passed on to
 * each tile.
 */
#include "screens/MenuList.h"
#include "data/Inbox_db.h"
#include "data/Menu_db.h"
#include "screens/list/MenuListClip.h"
#include "settings/GeneralSettings.h"
#include "utils/ScreenFrame.h"

MenuList::MenuList() : MenuList(QStringLiteral("MenuList"), ScreenFrame::TITLE_BAR_HEIGHT, MenuListClip::MENU) {}

MenuList::MenuList(const QString& name, qreal top, const QString& tileMode) : ListView(name), m_tileMode(tileMode)
{
    titleBgHeight = top * GeneralSettings::scaleFactor;
    container->setY(titleBgHeight);
}

// The 80 design pixels are four gutters of 20. At scale 1 a 680-pixel screen gives tiles 200 wide
// and 220 high.
qreal MenuList::tileWidth() { return (screenWidth() - 80 * GeneralSettings::scaleFactor) / 3; }

qreal MenuList::tileHeight() { return tileWidth() + 20 * GeneralSettings::scaleFactor; }

int MenuList::tileCount() const
{
    return int(m_tileMode == MenuListClip::INBOX ? Inbox_db::new_ar.size() : Menu_db::list_ar.size());
}

void MenuList::listLoader()
{
    const qreal s = GeneralSettings::scaleFactor;
    const qreal w = tileWidth();
    const qreal h = tileHeight();
    const int count = tileCount();
    for (int i = 0; i < count; ++i) {
        auto* tile = new MenuListClip(i, w, h, m_tileMode);
        // At those sizes tile 4 sits in column 1, row 1, at x 240 and y 260.
        tile->setPos(20 * s + (i % 3) * (w + 20 * s), 20 * s + (i / 3) * (w + 20 * s + 20 * s));
        addRow(tile);
        tile->initialize();
    }
    // Rounds up: 7 tiles need 3 rows.
    const int rows = (count + 2) / 3;
    const qreal span = rows == 0 ? 0 : rows * h + (rows - 1) * 20 * s;
    containerHeight = span + 40 * s;
    // Once made, the scrolling list stays and takes every rebuilt grid, even one that fits.
    if (scrollList() || span > screenHeight() - titleBgHeight)
        scrolListGuncelle();
}
