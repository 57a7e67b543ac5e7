#pragma once
#include <QColor>
#include <QString>

class TextLabel;

// Configures a drawn label: text, size in pixels, alignment ("left", "center" or "right"), face,
// width and position; its height follows its wrapped lines. The height argument is not used.
class CreateTextField {
public:
    static void action(TextLabel* label, const QString& text, qreal size, const QString& align,
                       const QString& fontName, qreal width, qreal height, qreal x, qreal y,
                       const QColor& colour = Qt::black, bool wrap = true);
};
