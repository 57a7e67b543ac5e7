#pragma once
#include "component/ScrollList/ListView.h"
#include <QList>

class TextLabel;

// The open forum thread: the header with the topic's author, date, title and text (the first
// entry of SSS_db's read_ar, never a bubble), then one SSSOkuListClip per answer, rebuilt on every
// initialize. It lies between the title bar and the reply bar and opens at its top.
class SSSOkuList : public ListView {
    Q_OBJECT
public:
    SSSOkuList();

    // The header's value labels, top to bottom: "Gönderen", "Tarih", "Konu Başlığı", "Konu";
    // empty while the thread has no entry.
    QList<TextLabel*> headerValues;
    QList<DisplayObject*> headerBoxes;

protected:
    // The answers: the entry at position + 1 of read_ar is the row at position.
    int rowCount() const override;
    DisplayObject* makeRow(int position) override;
    qreal estimatedPitch(int position) const override;
    qreal drawnPitch(const DisplayObject* row, int position) const override;
    qreal fitContent(qreal rowsEnd) override;
    void listLoader() override;

private:
    // Draws the header's four boxes from the first entry; returns the last box's foot.
    qreal topMenuLoader();

    qreal m_headerBottom = 0;
    qreal m_bubbleWidth = 0;
    qreal m_nameLine = 0;
};
