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
class FormField {
public:
    // Where the field's top lies: half a line height above the box's middle (the entry forms with
    // a logo), or so that the field is centred on the box.
    enum class Top { HalfLineAboveMiddle, Centred };

    // What the native field takes and how it sits. Every form field has the regular embedded font,
    // auto-correction and the done key. Its height is two line heights of that font less the font
    // size, times heightScale; it starts 10 design pixels in from the box's left edge.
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
    };

    // box: the box's rectangle in the screen's (stage) pixels. placeholderSize in device pixels.
    FormField(DisplayObject* screen, const QString& boxName, const QRectF& box, const QString& placeholder,
              qreal placeholderSize, bool multiline = false);
    ~FormField();
    FormField(const FormField&) = delete;
    FormField& operator=(const FormField&) = delete;

    DisplayObject* box() const { return m_box; }
    TextLabel* placeholder() const { return m_placeholder; }
    NativeTextField* field() const { return m_field; }
    QRectF boxRect() const;

    void setUp(const Setup& setup);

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
    void drawUnderline(bool active);
    void updatePlaceholder();

    DisplayObject* m_box;
    TextLabel* m_placeholder;
    NativeTextField* m_field;
    qreal m_width;
    qreal m_height;
};
