#include "component/ScrollList/PictureCardList.h"
#include "settings/GeneralSettings.h"
#include "utils/ScreenFrame.h"

PictureCardList::PictureCardList(const QString& name, qreal footMargin) : ListView(name)
{
    titleBgHeight = ScreenFrame::TITLE_BAR_HEIGHT * GeneralSettings::scaleFactor;
    titleBottomHeight = footMargin;
    container->setY(titleBgHeight);
}
