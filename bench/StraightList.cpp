/*
 * Simulates a scrolling list by moving an offset and painting the rows that fall in the window it
 * gives. Row positions are learned in opening order as the window reaches them and kept until the
 * next open, while the rows themselves live only as long as they are in view. Both open and frame
 * end in paint, which does the learning, dropping and remaking.
 */
#include "StraightList.h"
#include "BenchEnvironment.h"
#include <QPainter>
#include <algorithm>

StraightList::StraightList(Shape shape)
    : m_shape(std::move(shape)), m_image(BenchEnvironment::SCREEN, QImage::Format_ARGB32_Premultiplied)
{
}

void StraightList::open()
{
    m_near.clear();
    m_length.clear();
    m_live.clear();
    m_offset = 0;
    m_direction = 1;
    paint();
}

void StraightList::frame(qreal step)
{
    m_offset += m_direction * step;
    // The far end is known once every row has been seen.
    if (int(m_near.size()) == m_shape.count && m_shape.count > 0) {
        const qreal content = m_shape.firstTop + m_near.back() + m_length.back() + m_shape.lastMargin;
        // Content of 1500 in a view of 900 can move 600; content that fits gives 0, so the offset
        // stays at 0.
        const qreal overlap = std::max<qreal>(0, content - (m_shape.viewBottom - m_shape.viewTop));
        if (m_offset >= overlap) {
            m_offset = overlap;
            m_direction = -1;
        }
    }
    if (m_offset <= 0) {
        m_offset = 0;
        m_direction = 1;
    }
    paint();
}

void StraightList::learnNext()
{
    const int position = int(m_near.size());
    StraightRow row = m_shape.row(record(position));
    // Lengths of 50 and 70 put the first three rows at 0, 50 and 120.
    m_near.push_back(position == 0 ? 0 : m_near.back() + m_length.back());
    m_length.push_back(row.height + row.gapAfter);
    m_live.insert_or_assign(position, std::move(row));
}

void StraightList::paint()
{
    const qreal view = m_shape.viewBottom - m_shape.viewTop;
    // The window of the content in view, from the opening edge past firstTop.
    const qreal from = m_offset - m_shape.firstTop;
    const qreal to = from + view;
    while (int(m_near.size()) < m_shape.count && (m_near.empty() || m_near.back() + m_length.back() < to))
        learnNext();
    // The first row whose far edge lies past the window's start.
    int first = int(std::upper_bound(m_near.begin(), m_near.end(), from) - m_near.begin()) - 1;
    // The search gives -1 while the window still starts before the first row, inside firstTop.
    first = std::max(first, 0);
    while (first < int(m_near.size()) && m_near[first] + m_length[first] <= from)
        ++first;
    int last = first;
    while (last < int(m_near.size()) && m_near[last] < to)
        ++last;
    for (auto it = m_live.begin(); it != m_live.end();)
        it = it->first < first || it->first >= last ? m_live.erase(it) : std::next(it);
    // A row scrolled back into view is made again, but its recorded position and length stand.
    for (int i = first; i < last; ++i)
        if (!m_live.count(i))
            m_live.emplace(i, m_shape.row(record(i)));

    QPainter p(&m_image);
    p.fillRect(m_image.rect(), Qt::white);
    p.setClipRect(QRectF(0, m_shape.viewTop, m_image.width(), view));
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    for (const auto& [i, row] : m_live) {
        const qreal near = m_near[i] - from;   // from the view's opening edge
        // From the end, distances run upwards: with viewBottom 1000, near 100 and height 40, the
        // row's top is at 860.
        const qreal y = m_shape.fromEnd ? m_shape.viewBottom - near - row.height : m_shape.viewTop + near;
        row.paint(p, QPointF(m_shape.left + row.x, y));
    }
}
