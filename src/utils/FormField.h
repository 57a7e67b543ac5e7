#pragma once
#include "platform/display/NativeTextField.h"
#include <QRectF>
#include <QString>

class DisplayObject;
class TextLabel;

// One input of a form: the underlined box drawn on the screen, its grey placeholder, and the
// native field floating over it. The box's underline is blue while the field has the focus; the
// placeholder shows while the field is empty. The screen places the native field itself.
class FormField {
public:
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
