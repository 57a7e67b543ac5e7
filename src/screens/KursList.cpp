/*
 * Stacks one card per course between the title bar and the request button; the courses must be in
 * Kurs_db before the list is initialized.
 */
#include "screens/KursList.h"
#include "data/Kurs_db.h"
#include "screens/list/KursListClip.h"
#include "settings/GeneralSettings.h"
#include "utils/ScreenFrame.h"

KursList::KursList() : ListView(QStringLiteral("KursList"))
{
    const qreal s = GeneralSettings::scaleFactor;
    titleBgHeight = ScreenFrame::TITLE_BAR_HEIGHT * s;
    titleBottomHeight = 130 * s;
    container->setY(titleBgHeight);
}

void KursList::listLoader()
{
    // The position given to a card is its index in list_ar.
    stackCards(0, int(Kurs_db::list_ar.size()), [](int i) { return new KursListClip(i); });
}
