#pragma once
#include "BenchEnvironment.h"
#include "component/ScrollList/ListView.h"
#include <algorithm>
#include <cmath>

// What each scroll-frame benchmark does to its list between two paints: the list's content moved
// on by one frame of a quick throw, wrapping round to the top once it reaches the end.
class ListScroll {
public:
    static constexpr qreal STEP_PX = 25;

    explicit ListScroll(ListView* list)
        : m_content(list->container), m_top(list->container->y()),
          m_overlap(std::max<qreal>(STEP_PX, list->containerHeight - (BenchEnvironment::SCREEN.height() - m_top)))
    {
    }

    void next()
    {
        m_offset = std::fmod(m_offset + STEP_PX, m_overlap);
        m_content->setY(m_top - m_offset);
    }

private:
    DisplayObject* m_content;
    qreal m_top;
    qreal m_overlap;
    qreal m_offset = 0;
};
