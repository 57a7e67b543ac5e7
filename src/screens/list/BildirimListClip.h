#pragma once
#include "data/BildirimRecord.h"
#include "platform/display/DisplayObject.h"

class Asset;
class TextLabel;

// One notification: its icon, its text (bold while new), its date under the text and, where it
// has a link, the link mark; a grey underline ends it. The row reads its record once, when it is
// drawn, and reports a tap to its list.
class BildirimListClip : public DisplayObject {
    Q_OBJECT
public:
    BildirimListClip(int bg_num, qreal width);

    void initialize();
    void disposeTemporarily();
    // Opens the link outside the app, when it is a web link (it holds "http").
    void sendUrl();

    qreal rowHeight() const { return m_height; }
    // The row's height for the record at that index, guessed before it is drawn.
    static qreal estimatedHeight(int index, qreal width);
    bool linkMarked() const;

    int bg_num;
    Asset* icon = nullptr;
    TextLabel* msg_txt = nullptr;
    TextLabel* tarih_txt = nullptr;
    Asset* link_mc = nullptr;   // the link mark; only on a row with a link

protected:
    void addedToStage() override;

private:
    qreal m_width;
    qreal m_height = 0;
    BildirimRecord m_record;
};
