/*
 * Keeps each row's room twice, as a plain value and inside partial sums, so that a correction and
 * a search touch only a few nodes. reset sizes the arrays and sets the step rowAt starts from, so
 * it comes before the rest; setMeasured moves value, total and tree by one delta to keep them in
 * agreement.
 */
#include "component/ScrollList/RowHeights.h"

void RowHeights::reset(int count, const std::function<qreal(int)>& estimate)
{
    const size_t n = size_t(qMax(0, count));
    m_pitch.assign(n, 0);
    m_measured.assign(n, false);
    m_tree.assign(n + 1, 0);
    m_total = 0;
    for (size_t i = 0; i < n; ++i) {
        m_pitch[i] = estimate ? estimate(int(i)) : 0;
        m_total += m_pitch[i];
    }
    // The tree in one pass: each node passes its sum on to its parent.
    for (size_t i = 1; i <= n; ++i) {
        m_tree[i] += m_pitch[i - 1];
        // i & (~i + 1) is the lowest set bit of i: node 6 passes its sum to node 8.
        const size_t parent = i + (i & (~i + 1));
        if (parent <= n)
            m_tree[parent] += m_tree[i];
    }
    m_highBit = 1;
    while (size_t(m_highBit) * 2 <= n)
        m_highBit *= 2;
}

qreal RowHeights::setMeasured(int index, qreal pitch)
{
    const size_t i = size_t(index);
    m_measured[i] = true;
    const qreal delta = pitch - m_pitch[i];
    if (delta == 0)
        return 0;
    m_pitch[i] = pitch;
    m_total += delta;
    for (size_t node = i + 1; node < m_tree.size(); node += node & (~node + 1))
        m_tree[node] += delta;
    return delta;
}

qreal RowHeights::top(int index) const
{
    if (index >= count())
        return m_total;
    qreal sum = 0;
    // Dropping the lowest bit walks separate spans: top(6) adds node 6 (rows 4 and 5), then node 4
    // (rows 0 to 3).
    for (size_t node = size_t(qMax(0, index)); node > 0; node -= node & (~node + 1))
        sum += m_tree[node];
    return sum;
}

int RowHeights::rowAt(qreal offset) const
{
    const int n = count();
    if (n == 0)
        return -1;
    if (offset <= 0)
        return 0;
    // The most rows whose rooms together stay within the offset: the row after them holds it.
    size_t rows = 0;
    qreal sum = 0;
    // Rooms 10, 20, 30 and offset 30: step 2 takes two rows, step 1 would reach 60, so the answer
    // is row 2.
    for (size_t step = size_t(m_highBit); step > 0; step /= 2) {
        const size_t next = rows + step;
        if (next <= size_t(n) && sum + m_tree[next] <= offset) {
            rows = next;
            sum += m_tree[next];
        }
    }
    return qMin(int(rows), n - 1);
}
