#pragma once
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QTextLayout>
#include <memory>
#include <vector>

class QPainter;

// One row of a floor, made the way a program that paints its list straight with QPainter would
// make it: its texts laid out once with QTextLayout, its fills and icons noted at their places,
// and then only painted: its fills first, then its icons, then its texts, whatever the order they
// were noted in. A row knows its height (set by whoever makes it) and the gap after it.
class StraightRow {
public:
    qreal x = 0;          // from the list's left edge
    qreal height = 0;
    qreal gapAfter = 0;   // to the next row

    void fill(const QRectF& rect, const QColor& colour, qreal radius = 0);
    void icon(const QImage& image, const QPointF& at);
    // Lays out a text in a box of that width (wrapped at words, or anywhere in a word wider than
    // the line, as the app's labels wrap); its height.
    qreal text(const QString& text, const QFont& font, const QColor& colour, const QPointF& topLeft, qreal width,
               Qt::Alignment align = Qt::AlignLeft, bool wrap = true);
    // One line, cut with an ellipsis where it is wider than the box; its height.
    qreal cut(const QString& text, const QFont& font, const QColor& colour, const QPointF& topLeft, qreal width);
    // The row with its top left corner at `at`.
    void paint(QPainter& p, const QPointF& at) const;

private:
    struct Fill {
        QRectF rect;
        QColor colour;
        qreal radius;
    };
    struct Icon {
        QImage image;
        QPointF at;
    };
    struct Text {
        std::unique_ptr<QTextLayout> layout;
        QColor colour;
        QPointF at;
    };
    std::vector<Fill> m_fills;
    std::vector<Icon> m_icons;
    std::vector<Text> m_texts;
};
