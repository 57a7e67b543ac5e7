#include "component/ScrollList/RowDisposal.h"
#include "platform/Platform.h"
#include "platform/display/DisplayObject.h"

RowDisposal::~RowDisposal()
{
    if (m_timer != 0)
        if (Clock* clock = Platform::current().clock)
            clock->cancelTimer(m_timer);
    for (const QPointer<DisplayObject>& holder : std::as_const(m_holders))
        delete holder.data();
}

void RowDisposal::dispose(DisplayObject* holder)
{
    if (!holder)
        return;
    if (holder->numChildren() <= SLICE) {
        delete holder;
        return;
    }
    // Out of the list at once: the list's content is measured without it, and no walk of the
    // stage's tree meets it. It stays on the scene, hidden, until it is freed.
    holder->setVisible(false);
    holder->setParentItem(nullptr);
    m_holders.append(holder);
    const int beyond = waiting() - MOST_WAITING;
    if (beyond > 0)
        freeSlice(beyond);
    schedule();
}

int RowDisposal::waiting() const
{
    int rows = 0;
    for (const QPointer<DisplayObject>& holder : m_holders)
        if (holder)
            rows += holder->numChildren();
    return rows;
}

void RowDisposal::freeSlice(int rows)
{
    while (rows > 0 && !m_holders.isEmpty()) {
        DisplayObject* holder = m_holders.first();
        if (!holder) {
            m_holders.removeFirst();
            continue;
        }
        // The last row first: the others keep their places in the holder.
        const QList<DisplayObject*> children = holder->children();
        int left = int(children.size());
        for (auto it = children.crbegin(); it != children.crend() && rows > 0; ++it, --rows, --left)
            delete *it;
        if (left == 0) {
            m_holders.removeFirst();
            delete holder;
        }
    }
}

void RowDisposal::schedule()
{
    Clock* clock = Platform::current().clock;
    if (m_timer != 0 || m_holders.isEmpty() || !clock)
        return;
    m_timer = clock->startTimer(0, [this] {
        m_timer = 0;
        freeSlice(SLICE);
        schedule();
    });
}
