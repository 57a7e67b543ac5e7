#pragma once
#include "platform/display/DisplayObject.h"
#include "platform/display/Tween.h"

class Asset;
class TextLabel;

// One certificate card: the certificate picture and its title, the first line beside a blue
// clock, the second beside a red one (both clocks and the second line hidden for a card without
// dates, whose height stays the same), and at the right the red alert, which blinks for as long
// as the card is on the list. The card reads its record once, when it is drawn.
class UyariListClip : public DisplayObject {
    Q_OBJECT
public:
    UyariListClip(int bg_num, qreal width);
    ~UyariListClip() override;

    void initialize();
    void disposeTemporarily();

    qreal cardHeight() const { return m_height; }
    // The card's height for the record at that index, guessed before it is drawn.
    static qreal estimatedHeight(int index, qreal width);

    // The blink: held opaque for the first step, then faded out and back in, each this long, without end.
    static constexpr qreal BLINK_STEP_MS = 500;

    int bg_num;
    Asset* belge_mc = nullptr;
    TextLabel* name_txt = nullptr;
    Asset* bclock_mc = nullptr;
    TextLabel* btarih_txt = nullptr;
    Asset* dclock_mc = nullptr;
    TextLabel* dtarih_txt = nullptr;
    DisplayObject* alert_mc = nullptr;   // the alert picture and its text, blinking together
    TextLabel* alert_txt = nullptr;

protected:
    void addedToStage() override;

private:
    Asset* picture(const QString& assetName, const QString& name, const QColor& tint);
    void blink();
    void fade(qreal opacity);

    qreal m_width;
    qreal m_height = 0;
    Tween m_blink;
};
