#pragma once
#include "platform/display/NativeTextField.h"
#include "screens/ServiceScreen.h"
#include <memory>
#include <vector>

class TextLabel;

// A page of the calculator hub. It lies beneath the hub's title bar on the hub's white background
// and draws neither of its own: a column of blocks from 30 below the bar, each a grey caption, a
// value line under it and an underlined box behind both that takes the taps, and the page's
// button. Its native fields float over the value lines of their blocks; the page hides them with
// itself.
class HesapSayfa : public ServiceScreen {
    Q_OBJECT
public:
    explicit HesapSayfa(const QString& name);
    ~HesapSayfa() override;

    // Hides the page's fields and the page, even when hiding a field fails.
    void disposeTemporarily() override;

    // One block of the column; y values are the page's (stage) pixels.
    struct Blok {
        TextLabel* caption = nullptr;
        TextLabel* value = nullptr;
        DisplayObject* box = nullptr;
        qreal valueLineHeight = 0;   // one line of the value's face
        qreal bottom() const;   // the foot of the box
    };

    static constexpr qreal FIRST_TOP = 130;   // design pixels: 30 below the hub's title bar
    static constexpr qreal BLOCK_GAP = 30;    // from a box to the next caption

protected:
    // Builds the page (drawGame), which binds each block's box and the button where it makes them.
    void addedToStage() override;
    virtual void drawGame() = 0;

    // A block with its caption's top at top; its box allows for valueLines lines of value text,
    // or is boxHeight high when that is given (design pixels).
    Blok addBlok(const QString& boxName, const QString& caption, qreal top, int valueLines = 1,
                 qreal boxHeight = 0);
    // Shows or hides a block's caption, value and box together.
    static void setBlokVisible(const Blok& blok, bool visible);
    // A native single-line field over the block's value line: the regular face at 32, at most 30
    // characters, the done key, auto-correction on, "0" at first. The page owns it.
    NativeTextField* addField(const Blok& blok, NativeTextField::Keyboard keyboard, const QString& restrict);
    // The page's button: brand blue, the screen's width less 40, 90 high, centred across the page.
    DisplayObject* addButton(const QString& name, const QString& label, qreal top);

    void setInputsVisible(bool visible) override;

    static qreal screenWidth();

private:
    std::vector<std::unique_ptr<NativeTextField>> m_fields;
};
