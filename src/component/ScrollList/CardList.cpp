#include "component/ScrollList/CardList.h"
#include "settings/GeneralSettings.h"
#include "utils/ScreenFrame.h"

CardList::CardList(const QString& name) : ListView(name)
{
    titleBgHeight = ScreenFrame::TITLE_BAR_HEIGHT * GeneralSettings::scaleFactor;
    container->setY(titleBgHeight);
}

void CardList::listLoader()
{
    const qreal margin = MARGIN * GeneralSettings::scaleFactor;
    const qreal width = screenWidth() - 2 * margin;
    qreal top = margin;
    for (int i = 0; i < cardCount(); ++i) {
        DisplayObject* card = makeCard(i, width);
        addRow(card);   // the card draws itself here, so its height is known after
        card->setPos(margin, top);
        card->setVisible(true);
        top += cardHeight(card) + margin;
    }
    drawFiller(top + margin, visibleHeight());
    finishBuild();
}
