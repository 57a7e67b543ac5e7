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
    // The list moves its container; rows that come near the view are drawn then.
    connect(container, &QGraphicsObject::yChanged, this, [this] { buildInView(); });
}

void SSSList::initialize()
{
    // The old rows are going: moving the container back to its top must not draw more of them.
    m_rows = nullptr;
    ListView::initialize();
}

void SSSList::listLoader()
{
    const qreal s = GeneralSettings::scaleFactor;
    m_rows = list_mc;
    m_built = 0;
    buildInView();
    const int count = int(SSS_db::list_ar.size());
    const qreal rowsBottom = count == 0 ? 0
                                        : (TOP_MARGIN + (count - 1) * (SSSListClip::ROW_HEIGHT + SSSListClip::ROW_GAP)
                                           + SSSListClip::ROW_HEIGHT) * s;
    // Drags that start below short content still move the list.
    drawFiller(rowsBottom, screenHeight() - 200 * s);
    finishBuild();
}

void SSSList::buildInView()
{
    if (!m_rows || m_rows != list_mc)
        return;   // a rebuild under way: its own rows come next
    const qreal s = GeneralSettings::scaleFactor;
    const qreal width = screenWidth() - 40 * s;
    const qreal height = SSSListClip::ROW_HEIGHT * s;
    const qreal pitch = (SSSListClip::ROW_HEIGHT + SSSListClip::ROW_GAP) * s;
    // The view's foot in the container's coordinates, and a screen more.
    const qreal view = screenHeight() - titleBgHeight - titleBottomHeight;
    const qreal wanted = containerTop() - container->y() + 2 * view;
    const int count = int(SSS_db::list_ar.size());
    while (m_built < count && TOP_MARGIN * s + m_built * pitch < wanted) {
        auto* row = new SSSListClip(m_built, width, height);
        row->setPos(20 * s, TOP_MARGIN * s + m_built * pitch);
        addRow(row);
        ++m_built;
    }
}
