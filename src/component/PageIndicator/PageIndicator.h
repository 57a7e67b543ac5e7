#pragma once
#include "platform/display/DisplayObject.h"
#include <QColor>

// A row of page dots with one highlighted, centred across an area with the dots' centres three
// radii above its bottom edge. It takes no taps. With 0 pages it shows nothing.
class PageIndicator : public DisplayObject {
    Q_OBJECT
public:
    PageIndicator(qreal areaWidth, qreal areaHeight, int pages, const QColor& dotColour = QColor(0x91, 0x91, 0x91),
                  const QColor& highlightColour = QColor(0xFF, 0xFF, 0xFF));

    // Moves the highlight onto dot n, counted from 1; a page without a dot leaves it where it is.
    void select(int n);
    // A new number of pages: new dots, dot 1 highlighted, the row centred again.
    void update(int pages);

    int pages() const { return m_pages; }
    int selected() const { return m_selected; }
    qreal radius() const;

protected:
    void addedToStage() override;

private:
    void build();

    qreal m_areaWidth;
    qreal m_areaHeight;
    int m_pages;
    QColor m_dotColour;
    QColor m_highlightColour;
    int m_selected = 0;
    DisplayObject* m_dots = nullptr;
    DisplayObject* m_highlight = nullptr;
};
