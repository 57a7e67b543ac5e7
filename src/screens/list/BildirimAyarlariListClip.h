#pragma once
#include "platform/display/DisplayObject.h"
#include <QColor>

class Asset;
class TextLabel;

// One topic of the notification settings: its name and its switch (on when the topic's value is
// "1"). The row knows only its place in Tags_db and reads and writes that record itself. It
// reports the press on it, not a completed tap, to its list. A row is white with the grey line
// along its foot, on the screen's light grey.
class BildirimAyarlariListClip : public DisplayObject {
    Q_OBJECT
public:
    static inline const QColor SCREEN_GREY{0xDC, 0xDE, 0xE3};

    BildirimAyarlariListClip(int bg_num, qreal width, qreal height);

    void initialize();
    void disposeTemporarily();
    // Switches the topic: "1" becomes "0", anything else "1"; the push service is told where its
    // client runs.
    void statusChange();

    int bg_num;
    TextLabel* name_txt = nullptr;
    Asset* switch_mc = nullptr;

protected:
    void addedToStage() override;

private:
    void showSwitch(const QString& value);

    qreal m_width;
    qreal m_height;
};
