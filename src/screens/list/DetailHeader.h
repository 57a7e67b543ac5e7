#pragma once
#include <QColor>
#include <QString>
#include <functional>

class Asset;
class DisplayObject;
class PictureArea;
class TextLabel;

// The top of the course and event details: the picture area across the screen (16:9 of its
// width, the placeholder centred in it), the start day and month in a column at the left and
// the whole name beside them, centred between the picture and the month's foot when that ends
// lower. The picture lies above everything else of the body: raise() it once the body is drawn.
class DetailHeader {
public:
    struct Face {
        QString placeholder;
        QString day;
        QString month;
        QString name;
    };

    struct Parts {
        PictureArea* picture = nullptr;
        TextLabel* day_txt = nullptr;
        TextLabel* month_txt = nullptr;
        TextLabel* name_txt = nullptr;
        qreal bottom = 0;   // the header's end
    };

    static Parts draw(DisplayObject* body, const Face& face);
    // Puts the picture above the rest of the body and starts loading it.
    static void raise(DisplayObject* body, const Parts& parts, const QString& url,
                      std::function<void()> onFitted = {});

    // A text label of the details: wrapping at its width, taking no taps.
    static TextLabel* label(DisplayObject* body, const QString& name, const QString& text, qreal designSize,
                            const QString& font, const QColor& colour, qreal width, qreal x, qreal y,
                            const QString& align = QStringLiteral("left"));
    // A full-width separator line 1 device pixel high at y.
    static void separator(DisplayObject* body, qreal y);
    // A transparent tap target across the body from top to bottom.
    static DisplayObject* target(DisplayObject* body, const QString& name, qreal top, qreal bottom);

    // An icon of the body taking no taps, at the left margin and top.
    static Asset* icon(DisplayObject* body, const QString& name, qreal top);
    // An icon at the left margin with its line of 28 20 to its right, centred on the icon's height.
    struct IconLine {
        Asset* icon = nullptr;
        TextLabel* text = nullptr;
        qreal iconBottom() const;
    };
    static IconLine iconLine(DisplayObject* body, const QString& iconName, const QString& text, qreal top,
                             const QColor& colour);

    static qreal bottomOf(const TextLabel* label);
};
