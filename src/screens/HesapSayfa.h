#pragma once
#include "platform/display/NativeTextField.h"
#include "screens/ServiceScreen.h"
#include <QStringList>
#include <functional>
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
    // The faces of a page's blocks, in design pixels: the converters' large values unless a page
    // gives its own.
    struct Yazi {
        qreal captionSize = 26;
        qreal valueSize = 32;
        qreal valueWidthLess = 50;   // the value wraps at the screen's width less this
    };

    explicit HesapSayfa(const QString& name);
    HesapSayfa(const QString& name, const Yazi& yazi);
    ~HesapSayfa() override;

    // Closes a picker the page left open, hides the page's fields and the page, even when closing
    // the picker or hiding a field fails.
    void disposeTemporarily() override;

    // One block of the column; y values are the page's (stage) pixels.
    struct Blok {
        TextLabel* caption = nullptr;
        TextLabel* value = nullptr;
        DisplayObject* box = nullptr;
        qreal valueLineHeight = 0;   // one line of the value's face
        qreal bottom() const;   // the foot of the box
    };

    // How a field lies over its block's value line: by default its text line centred on that
    // line, as wide as the box.
    struct FieldPlace {
        qreal widthLess = 0;        // design pixels of the box's width left free at its right end
        bool viewCentred = false;   // the whole field, not only its text line, centred on the line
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
    // A caption or a value in the page's faces, wrapping at its width, without a box: the parts
    // of a block, or a second pair on a block's other half (stage pixels).
    enum class Face { Caption, Value };
    TextLabel* addText(const QString& name, Face face, const QString& text, qreal x, qreal top, qreal width);
    // The height of a text in that face, wrapped where a block's caption or value wraps.
    qreal textHeight(Face face, const QString& text) const;
    // Redraws a block's box at its place, that high (stage pixels), its bar blue when active. It
    // needs no stage: a field's focus may leave it while the stage is taken down.
    void drawBox(const Blok& blok, qreal height, bool active = false) const;
    // Shows or hides a block's caption, value and box together.
    static void setBlokVisible(const Blok& blok, bool visible);
    // A native single-line field over the block's value line: the regular face at 32, at most 30
    // characters, the done key, auto-correction on, "0" at first. The page owns it.
    NativeTextField* addField(const Blok& blok, NativeTextField::Keyboard keyboard, const QString& restrict);
    NativeTextField* addField(const Blok& blok, NativeTextField::Keyboard keyboard, const QString& restrict,
                              const FieldPlace& place);
    // The page's button: brand blue, the screen's width less 40, 90 high, centred across the page.
    DisplayObject* addButton(const QString& name, const QString& label, qreal top);

    // The single-choice picker (Dialogs::pick) over options, opening at start (below 0: at the
    // first), with its confirm and cancel labels; a choice runs chosen with its index, but only
    // while the opening that offered it lasts, and a cancel runs nothing. Without the native picker
    // every call takes the option after start at once (after the last, the first). The page closes
    // a picker it left open as it goes.
    void pick(const QString& title, const QStringList& options, int start, const QString& confirm,
              const QString& cancel, std::function<void(int index)> chosen);

    void setInputsVisible(bool visible) override;

    static qreal screenWidth();

private:
    void setFace(TextLabel* label, Face face, const QString& text, qreal x, qreal top, qreal width) const;
    qreal blockWidth(Face face) const;

    Yazi m_yazi;
    qreal m_boxWidth = 0;   // every box: the screen's width less 40
    std::vector<std::unique_ptr<NativeTextField>> m_fields;
    bool m_pickerOpen = false;
};
