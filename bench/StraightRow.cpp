/*
 * Keeps a row's parts in coordinates relative to its top left corner and breaks its text into
 * lines as it is added, so paint only shifts stored positions and can repeat at any offset without
 * a new layout.
 */
#include "StraightRow.h"
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QTextOption>

void StraightRow::fill(const QRectF& rect, const QColor& colour, qreal radius) { m_fills.push_back({rect, colour, radius}); }

void StraightRow::icon(const QImage& image, const QPointF& at) { m_icons.push_back({image, at}); }

qreal StraightRow::text(const QString& text, const QFont& font, const QColor& colour, const QPointF& topLeft,
                        qreal width, Qt::Alignment align, bool wrap)
{
    auto layout = std::make_unique<QTextLayout>(text, font);
    QTextOption option(align);
    option.setWrapMode(wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    layout->setTextOption(option);
    // Keeps the layout data after endLayout, so repeated paints need not shape the text again.
    layout->setCacheEnabled(true);
    qreal y = 0;
    layout->beginLayout();
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        // The height is known only once the width is set; two lines of height 20 sit at 0 and 20,
        // and 40 is returned.
        y += line.height();
    }
    layout->endLayout();
    m_texts.push_back({std::move(layout), colour, topLeft});
    return y;
}

qreal StraightRow::cut(const QString& text, const QFont& font, const QColor& colour, const QPointF& topLeft, qreal width)
{
    // The parameter hides the method of the same name, hence `this->`.
    return this->text(QFontMetricsF(font).elidedText(text, Qt::ElideRight, width), font, colour, topLeft, width,
                      Qt::AlignLeft, false);
}

void StraightRow::paint(QPainter& p, const QPointF& at) const
{
    for (const Fill& f : m_fills) {
        const QRectF rect = f.rect.translated(at);
        if (f.radius <= 0) {
            p.fillRect(rect, f.colour);
            continue;
        }
        QPainterPath path;
        path.addRoundedRect(rect, f.radius, f.radius);
        p.fillPath(path, f.colour);
    }
    for (const Icon& i : m_icons)
        p.drawImage(i.at + at, i.image);
    for (const Text& t : m_texts) {
        // The layout has no colours of its own and draws with the painter's pen.
        p.setPen(t.colour);
        t.layout->draw(&p, t.at + at);
    }
}
