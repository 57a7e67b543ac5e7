/*
 * Applies a full set of text properties to an existing label in one call. The label is not added
 * to a parent here, so the caller does that.
 */
#include "utils/CreateTextField.h"
#include "platform/display/TextLabel.h"
#include "settings/FontSettings.h"

void CreateTextField::action(TextLabel* label, const QString& text, qreal size, const QString& align,
                             const QString& fontName, qreal width, qreal, qreal x, qreal y, const QColor& colour,
                             bool wrap)
{
    label->setFont(FontSettings::font(fontName, size));
    // Any value other than "center" or "right", including a misspelt one, gives left alignment.
    label->setAlign(align == QLatin1String("center") ? TextLabel::Align::Center
                    : align == QLatin1String("right") ? TextLabel::Align::Right
                                                      : TextLabel::Align::Left);
    label->setColor(colour);
    label->setWrap(wrap);
    label->setBoxWidth(width);
    label->setText(text);
    label->setPos(x, y);
}
