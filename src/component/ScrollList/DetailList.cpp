/*
 * Shows a single body under the title bar: each build asks makeBody() for it, adds it as the one
 * row, sizes the tap area and passes the container on for scrolling.
 */
#include "component/ScrollList/DetailList.h"
#include "settings/GeneralSettings.h"
#include "utils/ScreenFrame.h"

DetailList::DetailList(const QString& name) : ListView(name)
{
    titleBgHeight = ScreenFrame::TITLE_BAR_HEIGHT * GeneralSettings::scaleFactor;
    container->setY(titleBgHeight);
}

void DetailList::clearBody()
{
    deleteList();
    setVisible(false);
}

DisplayObject* DetailList::body() const
{
    const QList<DisplayObject*> rows = list_mc->children();
    return rows.isEmpty() ? nullptr : rows.first();
}

void DetailList::listLoader()
{
    DisplayObject* made = makeBody();
    // Without a body the list stays empty, and containerHeight keeps its earlier value.
    if (!made)
        return;
    addRow(made);
    drawFiller(made->height(), visibleHeight());
    finishBuild();
}
