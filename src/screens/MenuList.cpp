#include "screens/MenuList.h"
#include "data/Menu_db.h"
#include "screens/list/MenuListClip.h"
#include "settings/GeneralSettings.h"
#include "utils/ScreenFrame.h"

MenuList::MenuList() : ListView(QStringLiteral("MenuList"))
{
    titleBgHeight = ScreenFrame::TITLE_BAR_HEIGHT * GeneralSettings::scaleFactor;
    container->setY(titleBgHeight);
}

qreal MenuList::tileWidth() { return (screenWidth() - 80 * GeneralSettings::scaleFactor) / 3; }

qreal MenuList::tileHeight() { return tileWidth() + 20 * GeneralSettings::scaleFactor; }

void MenuList::listLoader()
{
    const qreal s = GeneralSettings::scaleFactor;
    const qreal w = tileWidth();
    const qreal h = tileHeight();
    const int count = int(Menu_db::list_ar.size());
    for (int i = 0; i < count; ++i) {
        auto* tile = new MenuListClip(i, w, h, MenuListClip::MENU);
        tile->setPos(20 * s + (i % 3) * (w + 20 * s), 20 * s + (i / 3) * (w + 20 * s + 20 * s));
        addRow(tile);
        tile->initialize();
    }
    const int rows = (count + 2) / 3;
    const qreal span = rows == 0 ? 0 : rows * h + (rows - 1) * 20 * s;
    containerHeight = span + 40 * s;
    // Once made, the scrolling list stays and takes every rebuilt grid, even one that fits.
    if (scrollList() || span > screenHeight() - titleBgHeight)
        scrolListGuncelle();
}
