#pragma once
#include "platform/display/NativeTextField.h"
#include <QColor>
#include <QRectF>
#include <QString>

class DisplayObject;
class TextLabel;

// One input of a form: the underlined box drawn on the screen, its grey placeholder, and the
// native field floating over it. The box's underline is blue while the field has the focus; the
// placeholder shows while the field is empty. setUp gives the native field its look, its limits
// and its place over the box.
//
// A field is either a plain box with its placeholder centred in it (the entry and account forms),
// or a captioned box (the message forms): a small grey caption at the box's top and, 20 design
// pixels under it, the placeholder in the semibold face.
class FormField {
public:
    // Where the field's top lies: half a line height above the box's middle (the entry forms with
    // a logo), so that the field is centred on the box, or, on a captioned box, so that the field's
    // first line is centred on the placeholder's first line, from the placeholder's left edge.
    enum class Top { HalfLineAboveMiddle, Centred, OnPlaceholderLine };

    // What the native field takes and how it sits. Every form field has the regular embedded font
    // and auto-correction. Its height is two line heights of that font less the font size, times
    // heightScale; it starts 10 design pixels in from the box's left edge (on a placeholder line:
    // at the placeholder's left edge, as wide as the box).
    struct Setup {
        qreal fontSize = 0;                                                     // device pixels
        NativeTextField::Keyboard keyboard = NativeTextField::Keyboard::Default;
        QString restrict;                                                       // empty: any character
        int maxChars = 0;                                                       // 0: no limit
        bool masked = false;
        QColor colour;                                                          // invalid: the field's own
        qreal widthLess = 0;   // stage pixels of the box's width left free at its right end
        qreal heightScale = 1;
        Top top = Top::Centred;
        NativeTextField::ReturnKey returnKey = NativeTextField::ReturnKey::Done;
    };

    // The look of a captioned box's texts.
    static inline const QColor CAPTION_GREY{0x88, 0x8A, 0x8B};
    static constexpr qreal CAPTION_SIZE = 22;       // design pixels, regular face
    static constexpr qreal PLACEHOLDER_SIZE = 28;   // design pixels, semibold face

    // box: the box's rectangle in the screen's (stage) pixels. placeholderSize in device pixels.
    FormField(DisplayObject* screen, const QString& boxName, const QRectF& box, const QString& placeholder,
              qreal placeholderSize, bool multiline = false);
    // A captioned box with its top left corner at topLeft (stage pixels) and that width. Its height
    // is the caption's and the placeholder's heights plus 40 design pixels, or height when given.
    FormField(DisplayObject* screen, const QString& boxName, const QPointF& topLeft, qreal width,
              const QString& caption, const QString& placeholder, qreal height = 0, bool multiline = false);
    ~FormField();
    FormField(const FormField&) = delete;
    FormField& operator=(const FormField&) = delete;

    DisplayObject* box() const { return m_box; }
    TextLabel* placeholder() const { return m_placeholder; }
    TextLabel* caption() const { return m_caption; }   // null on a plain box
    NativeTextField* field() const { return m_field; }
    QRectF boxRect() const;

    void setUp(const Setup& setup);
    // What setUp gives any native input of the app, without placing it: font, colour, keyboard,
    // characters, limit, masking, return key, auto-correction.
    static void configure(NativeTextField* field, const Setup& setup);
    // Two line heights of the field's font less the font size, to the nearest pixel, times scale,
    // to the nearest pixel: the height of an input (the font set first).
    static qreal inputHeight(const NativeTextField* field, qreal fontSize, qreal scale);

    // Texts that change with a form's mode; the box keeps its size.
    void setCaptionText(const QString& text);
    void setPlaceholderText(const QString& text);

    QString text() const { return m_field->text(); }
    // Empty field, shown, placeholder shown, underline inactive.
    void reset();
    void showField() { m_field->setVisible(true); }
    void hideField() { m_field->setVisible(false); }
    // Moves the box, its placeholder and the field down by dy stage pixels (negative: up).
    void moveBy(qreal dy);

    // Runs after the field's own feedback, for screens that react to more (eye icons, notices).
    std::function<void()> onChange;
    std::function<void()> onFocusIn;
    std::function<void()> onFocusOut;

private:
    void listen();
    void drawUnderline(bool active);
    void updatePlaceholder();

    DisplayObject* m_box;
    TextLabel* m_caption = nullptr;
    TextLabel* m_placeholder;
    NativeTextField* m_field;
    qreal m_width;
    qreal m_height;
};
