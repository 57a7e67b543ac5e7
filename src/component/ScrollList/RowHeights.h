#pragma once
#include <QtGlobal>
#include <functional>
#include <vector>

// The room each row of a list takes down the list (its height and the gap to the next row) and
// where each row starts, for lists of any length. A room starts as an estimate and is corrected
// once the row is drawn; a correction moves every later row, and finding a row's top, or the row
// at a place, takes time that grows with the logarithm of the number of rows, not with it.
class RowHeights {
public:
    // count rows, each with the room estimate(index) gives; nothing measured yet.
    void reset(int count, const std::function<qreal(int)>& estimate);
    void clear() { reset(0, {}); }

    int count() const { return int(m_pitch.size()); }
    qreal pitch(int index) const { return m_pitch[size_t(index)]; }
    bool measured(int index) const { return m_measured[size_t(index)]; }
    // The room of a drawn row, kept from then on; returns by how much the room changed.
    qreal setMeasured(int index, qreal pitch);

    // The rooms of the rows before index: the top of row index, from the first row's top
    // (the total for index == count()).
    qreal top(int index) const;
    qreal total() const { return m_total; }
    // The row whose room holds that offset from the first row's top: 0 above the first row,
    // the last row below the last one; -1 without rows.
    int rowAt(qreal offset) const;

private:
    std::vector<qreal> m_pitch;
    std::vector<qreal> m_tree;   // a Fenwick tree of the rooms, 1-based
    std::vector<bool> m_measured;
    qreal m_total = 0;
    int m_highBit = 0;           // the highest power of two not above count()
};
