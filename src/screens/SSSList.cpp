/*
 * Lays out the forum's topics as rows of equal height: listLoader works out every row's top, sizes
 * the scrolling area from the last one and leaves the drawing to addRowsInView.
 */
#include "screens/SSSList.h"
#include "data/SSS_db.h"
#include "screens/list/SSSListClip.h"
#include "settings/GeneralSettings.h"
#include "utils/ScreenFrame.h"

namespace {
constexpr qreal BUTTON_BAND = 130;   // below the list: the new-topic button and its margin
constexpr qreal TOP_MARGIN = 20;
}

SSSList::SSSList() : ListView(QStringLiteral("SSSList"))
{
    titleBgHeight = GeneralSettings::scaled(ScreenFrame::TITLE_BAR_HEIGHT);
    titleBottomHeight = GeneralSettings::scaled(BUTTON_BAND);
    container->setY(titleBgHeight);
}

void SSSList::listLoader()
{
    const qreal s = GeneralSettings::scaleFactor;
    const qreal width = screenWidth() - 40 * s;
    const qreal height = SSSListClip::ROW_HEIGHT * s;
    const qreal pitch = (SSSListClip::ROW_HEIGHT + SSSListClip::ROW_GAP) * s;
    const int count = int(SSS_db::list_ar.size());
    // At scale 1 the first row starts at 20 and each further one ROW_HEIGHT + ROW_GAP lower.
    QList<qreal> tops;
    for (int i = 0; i < count; ++i)
        tops << TOP_MARGIN * s + i * pitch;
    // Drags that start below short content still move the list.
    drawFiller(count == 0 ? 0 : tops.last() + height, screenHeight() - 200 * s);
    // Captured by value, because rows may be built after listLoader has returned and its locals
    // are gone.
    addRowsInView(tops, [=](int i) {
        auto* row = new SSSListClip(i, width, height);
        row->setPos(20 * s, tops.at(i));
        return row;
    });
    finishBuild();
}
