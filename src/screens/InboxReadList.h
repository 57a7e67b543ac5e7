#pragma once
#include "component/ScrollList/ListView.h"

// The bubbles of the open thread, one per record of Inbox_db::read_ar, between the thread's header
// and its reply bar. A thread taller than its space opens at its end, with the last message at the
// bottom; one that fits opens at its top. Bubbles take no taps.
class InboxReadList : public ListView {
    Q_OBJECT
public:
    static constexpr qreal GAP = 60;      // design pixels from a bubble to the next name line
    static constexpr qreal BOTTOM = 100;  // design pixels left under the list, over the reply bar

    InboxReadList();

    // Where the list starts (stage pixels); the name over the other side's bubbles.
    void setTop(qreal top);
    void setOtherName(const QString& name) { m_otherName = name; }

protected:
    void listLoader() override;

private:
    QString m_otherName;
};
