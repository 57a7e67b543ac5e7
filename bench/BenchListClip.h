#pragma once
#include "platform/display/DisplayObject.h"

class TextLabel;

// A row of the benchmarks' list: a wrapped title and a one-pixel separator under it, as most
// rows of the app are. Built when it reaches the stage; a tap reports the row's index.
class BenchListClip : public DisplayObject {
    Q_OBJECT
public:
    BenchListClip(int index, const QString& title, qreal rowWidth, qreal rowHeight);

    void initialize() { setVisible(true); }
    void disposeTemporarily() { setVisible(false); }

    const int bg_num;

    static constexpr int TITLE_SIZE = 28;
    static constexpr QRgb TITLE_COLOUR = 0x333333;
    static constexpr QRgb SEPARATOR_COLOUR = 0xDDDDDD;

protected:
    void addedToStage() override;

private:
    QString m_title;
    qreal m_width;
    qreal m_height;
    TextLabel* m_label = nullptr;
};
