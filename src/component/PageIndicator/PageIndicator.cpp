/*
 * Draws a row of dots and, on a layer of its own, the highlight, so that choosing a page only
 * moves one circle. Reaching the stage makes both layers and draws them; update draws them again.
 * An update before that only stores the count, which the first build then uses.
 */
#include "component/PageIndicator/PageIndicator.h"
#include "settings/GeneralSettings.h"

namespace {
constexpr qreal DOT_RADIUS = 10;   // design pixels, the highlight's too
}  // namespace

PageIndicator::PageIndicator(qreal areaWidth, qreal areaHeight, int pages, const QColor& dotColour,
                             const QColor& highlightColour)
    : DisplayObject(QStringLiteral("PageIndicator")),
      m_areaWidth(areaWidth),
      m_areaHeight(areaHeight),
      m_pages(pages),
      m_dotColour(dotColour),
      m_highlightColour(highlightColour)
{
    setTapEnabled(false);
    setTapChildren(false);
}

qreal PageIndicator::radius() const { return DOT_RADIUS * GeneralSettings::scaleFactor; }

void PageIndicator::addedToStage()
{
    m_dots = new DisplayObject(QStringLiteral("dots"));
    addChild(m_dots);
    m_highlight = new DisplayObject(QStringLiteral("highlight"));
    addChild(m_highlight);
    build();
}

void PageIndicator::update(int pages)
{
    m_pages = pages;
    if (m_dots)
        build();
}

void PageIndicator::build()
{
    const qreal r = radius();
    // Dot i is centred at (4r (i - 1), 0): neighbours leave a gap of 2r.
    m_dots->graphics().clear();
    for (int i = 1; i <= m_pages; ++i)
        m_dots->graphics().fillCircle(QPointF(4 * r * (i - 1), 0), r, m_dotColour);
    m_highlight->graphics().clear();
    m_highlight->graphics().fillCircle(QPointF(0, 0), r, m_highlightColour);
    m_selected = 0;
    m_highlight->setVisible(m_pages > 0);
    select(1);

    // Dot 1's left edge at the area's centre less half the row's width.
    const qreal rowWidth = 4 * r * (m_pages - 1) + 2 * r;
    // The row's x is dot 1's centre, hence the added radius: with r 10, 3 pages and an area 640
    // wide the row is 100 wide and x is 320 - 50 + 10 = 280.
    setPos(m_areaWidth / 2 - rowWidth / 2 + r, m_areaHeight - 3 * r);
}

void PageIndicator::select(int n)
{
    // A choice made before the stage is dropped, not kept for later: build starts at dot 1.
    if (n < 1 || n > m_pages || !m_highlight)
        return;
    m_selected = n;
    m_highlight->setX(4 * radius() * (n - 1));
}
