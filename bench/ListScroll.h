#pragma once
#include "BenchEnvironment.h"
#include "component/ScrollList/ListView.h"
#include "component/ScrollList/ScrollList.h"
#include <algorithm>
#include <functional>

// How the scroll-frame benchmarks move a list: its content moved by one frame of a quick throw at
// a time, from where it opened towards its other end and back again, turning at either end; and
// the jumps to the far end and back to where it opened. Each move starts from where the content
// stands, so a list that moves its own content (to keep the rows in view where they are while it
// corrects their heights) is followed, not fought. Only what a list view shows its screen is used:
// its container, the container's height, and its scrolling list's rectangle.
class ListScroll {
public:
    // About 3,000 px/s at 120 Hz.
    static constexpr qreal STEP_PX = 25;

    explicit ListScroll(ListView* list) : m_list(list)
    {
        // A list that opens at its end (a thread) moves towards its start.
        m_direction = list->container->y() < top() - 1 ? 1 : -1;
        m_opensAtEnd = m_direction > 0;
    }

    // One frame on.
    void next()
    {
        const qreal lowest = top() - overlap();
        qreal y = m_list->container->y() + m_direction * STEP_PX;
        if (y <= lowest) {
            y = lowest;
            m_direction = 1;
        } else if (y >= top()) {
            y = top();
            m_direction = -1;
        }
        m_list->container->setY(y);
    }

    // The content put at the end away from where it opened, and shown; again as long as the list
    // changes its height at each showing (one that measures the rows it has now reached).
    void toFarEnd(const std::function<void()>& show) { jump(!m_opensAtEnd, show); }
    // Back to where the list opened, shown in the same way.
    void back(const std::function<void()>& show) { jump(m_opensAtEnd, show); }

private:
    qreal top() const
    {
        const ScrollList* scroll = m_list->scrollList();
        return scroll ? scroll->visibleRect().top() : m_list->container->y();
    }
    qreal visibleHeight() const
    {
        const ScrollList* scroll = m_list->scrollList();
        return scroll ? scroll->visibleRect().height() : BenchEnvironment::SCREEN.height() - top();
    }
    qreal overlap() const { return std::max<qreal>(0, m_list->containerHeight - visibleHeight()); }

    void jump(bool toEnd, const std::function<void()>& show)
    {
        for (int pass = 0; pass < 16; ++pass) {
            const qreal height = m_list->containerHeight;
            m_list->container->setY(toEnd ? top() - overlap() : top());
            show();
            if (m_list->containerHeight == height)
                break;
        }
        m_direction = toEnd ? 1 : -1;
    }

    ListView* m_list;
    int m_direction;
    bool m_opensAtEnd;
};
