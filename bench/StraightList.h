#pragma once
#include "StraightRow.h"
#include <QImage>
#include <functional>
#include <map>
#include <vector>

// The floor of a list view: the same rows the list shows (each made by `row` from the same
// record), stacked as the list stacks them under its title bar and painted straight onto an image
// of the screen. Only rows in view are ever laid out: at the opening those that fill the view, on
// a frame those that come into it, and the rows that leave it are let go.
class StraightList {
public:
    struct Shape {
        int count = 0;
        std::function<StraightRow(int index)> row;   // the row of the record at that index
        qreal viewTop = 0;      // where the view begins: the title bar's foot (device pixels)
        qreal viewBottom = 0;   // where it ends: the screen's foot, or the top of a bar below the list
        qreal firstTop = 0;     // from the content's top (its foot, fromEnd) to the first row
        qreal lastMargin = 0;   // below the last row (above it, fromEnd)
        qreal left = 0;         // the rows' left edge
        bool fromEnd = false;   // opens at its end, the last record at the foot (a thread)
    };

    explicit StraightList(Shape shape);

    // The opening: the rows that fill the view at the list's opening place laid out, and painted.
    void open();
    // One frame of a quick throw: the content moved by `step` on from the last frame (turning at
    // either end), the rows that came into view laid out, and the view painted.
    void frame(qreal step);
    // The rows laid out for the view now.
    int rowsInView() const { return int(m_live.size()); }

private:
    int record(int position) const { return m_shape.fromEnd ? m_shape.count - 1 - position : position; }
    // Makes the next row in the list's order, to learn where the one after it stands.
    void learnNext();
    void paint();

    Shape m_shape;
    QImage m_image;
    // Per row in the order the list opens them: the distance from the opening edge of the
    // content (past firstTop) to the row's near edge, and the row's height with its gap.
    std::vector<qreal> m_near;
    std::vector<qreal> m_length;
    std::map<int, StraightRow> m_live;
    qreal m_offset = 0;   // how far the content has moved from its opening place
    int m_direction = 1;
};
