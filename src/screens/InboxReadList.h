#pragma once
#include "component/ScrollList/ListView.h"

// The open thread under its title bar: the thread's header at the top of the scrolled list, then
// the bubbles, one per record of Inbox_db::read_ar, down to the reply bar. The header scrolls with
// the bubbles, so that a subject of any length leaves the whole view to the messages once it is
// scrolled away. A thread taller than the view opens at its end, with the last message at the
// bottom; one that fits opens at its top. Bubbles take no taps.
class InboxReadList : public ListView {
    Q_OBJECT
public:
    static constexpr qreal GAP = 60;      // design pixels from a bubble to the next name line
    static constexpr qreal BOTTOM = 100;  // design pixels left under the list, over the reply bar

    InboxReadList();

    // The holder of the header, at the list's top; its screen fills it and shows or hides its
    // parts. It stays through the rebuilds of the bubbles.
    DisplayObject* header() const { return m_header; }
    // How far below the list's top the bubbles begin (stage pixels): the header's height with the
    // space under it. Read by the next build.
    void setHeaderHeight(qreal height) { m_headerHeight = height; }
    void setOtherName(const QString& name) { m_otherName = name; }

protected:
    int rowCount() const override;
    DisplayObject* makeRow(int position) override;
    qreal estimatedPitch(int position) const override;
    qreal drawnPitch(const DisplayObject* row, int position) const override;
    qreal fitContent(qreal rowsEnd) override;
    void listLoader() override;

private:
    qreal m_nameLine = 0;   // one line of the names' face, for this build's guesses
    DisplayObject* m_header = nullptr;
    qreal m_headerHeight = 0;
    QString m_otherName;
};
