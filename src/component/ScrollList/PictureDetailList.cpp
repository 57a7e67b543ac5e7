/*
 * Builds the view around the one object makeBody() returns, which becomes the first child of
 * list_mc, where body() finds it.
 */
#include "component/ScrollList/PictureDetailList.h"
#include "settings/GeneralSettings.h"
#include "utils/ScreenFrame.h"

PictureDetailList::PictureDetailList(const QString& name) : ListView(name)
{
    titleBgHeight = ScreenFrame::TITLE_BAR_HEIGHT * GeneralSettings::scaleFactor;
    container->setY(titleBgHeight);
}

void PictureDetailList::clearBody()
{
    deleteList();
    setVisible(false);
}

DisplayObject* PictureDetailList::body() const
{
    const QList<DisplayObject*> rows = list_mc->children();
    return rows.isEmpty() ? nullptr : rows.first();
}

void PictureDetailList::listLoader()
{
    DisplayObject* made = makeBody();
    if (!made)
        return;
    addRow(made);
    // A body of 300 in a view of 800 gets a filler of 800; a taller body gets its own height.
    drawFiller(made->height(), visibleHeight());
    finishBuild();
}
