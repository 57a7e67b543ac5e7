#pragma once
#include <QList>
#include <QPointer>

class DisplayObject;

// Where a list's dropped rows go: a rebuilt list hands over the holder of its previous build,
// which is hidden and taken out of the list at once (nothing of it shows, takes a tap or counts
// in the list's size) and freed a few rows at each turn of the event loop, so that dropping a
// long build never holds up a frame. A small holder is freed at once.
class RowDisposal {
public:
    static constexpr int SLICE = 16;      // rows freed at one turn
    // Rows left waiting beyond this are freed at once: where the event loop does not turn between
    // rebuilds, what waits stays bounded.
    static constexpr int MOST_WAITING = 512;

    RowDisposal() = default;
    RowDisposal(const RowDisposal&) = delete;
    RowDisposal& operator=(const RowDisposal&) = delete;
    ~RowDisposal();

    // Takes the holder with its rows, and owns it from then on.
    void dispose(DisplayObject* holder);
    // Rows handed over and not freed yet.
    int waiting() const;

private:
    void freeSlice(int rows);
    void schedule();

    QList<QPointer<DisplayObject>> m_holders;   // oldest first
    int m_timer = 0;
};
