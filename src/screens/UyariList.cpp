/*
 * Builds the certificate cards by walking Uyari_db from top to bottom, each card placed from the
 * drawn height of the one before it.
 */
#include "screens/UyariList.h"
#include "data/Uyari_db.h"
#include "screens/list/UyariListClip.h"
#include "settings/GeneralSettings.h"
#include "utils/ScreenFrame.h"

UyariList::UyariList() : ListView(QStringLiteral("UyariList"))
{
    titleBgHeight = ScreenFrame::TITLE_BAR_HEIGHT * GeneralSettings::scaleFactor;
    container->setY(titleBgHeight);
}

void UyariList::listLoader()
{
    const qreal margin = MARGIN * GeneralSettings::scaleFactor;
    const qreal width = screenWidth() - 2 * margin;
    qreal top = margin;
    for (int i = 0; i < Uyari_db::list_ar.size(); ++i) {
        auto* card = new UyariListClip(i, width);
        addRow(card);   // the card draws itself here, so its height is known after
        card->setPos(margin, top);
        card->initialize();
        top += card->cardHeight() + margin;
    }
    // top already holds one margin below the last card. At scale 1, cards 100 and 150 tall stand
    // at 20 and 140, top ends at 310 and the filler gets 330.
    drawFiller(top + margin, visibleHeight());
    finishBuild();
}
