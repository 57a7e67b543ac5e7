/*
 * Lays out a text with QTextLayout and paints it. A setter that affects measures calls
 * contentAboutToChange() first, then stores its value and marks the layout stale. The measures,
 * the cursor lookups, the bounds and painting all pass through ensureLayout(), so they read
 * figures that match the current settings. These figures are mutable, because const measures fill
 * them on demand.
 */
#include "platform/display/TextLabel.h"
#include <QPainter>
#include <QTextOption>

TextLabel::TextLabel(const QString& name) : DisplayObject(name)
{
    m_font.setStyleStrategy(QFont::PreferAntialias);
}

void TextLabel::setText(const QString& text)
{
    // An equal text keeps the finished layout.
    if (text == m_text)
        return;
    // Comes before the assignment, so that a measure taken during this call would still describe
    // the old text. The other setters keep the same order.
    contentAboutToChange();
    m_text = text;
    invalidateLayout();
}

void TextLabel::setFont(const QFont& font)
{
    contentAboutToChange();
    m_font = font;
    invalidateLayout();
}

void TextLabel::setColor(const QColor& color)
{
    // Colour takes no part in measuring; paintContent() sets it as the pen, so the layout stays
    // valid.
    m_color = color;
    update();
}

void TextLabel::setAlign(Align align)
{
    contentAboutToChange();
    m_align = align;
    invalidateLayout();
}

void TextLabel::setBoxWidth(qreal width)
{
    contentAboutToChange();
    m_width = width;
    invalidateLayout();
}

void TextLabel::setWrap(bool wrap)
{
    contentAboutToChange();
    m_wrap = wrap;
    invalidateLayout();
}

qreal TextLabel::textWidth() const
{
    ensureLayout();
    return m_textWidth;
}

qreal TextLabel::textHeight() const
{
    ensureLayout();
    return m_textHeight;
}

int TextLabel::lineCount() const
{
    ensureLayout();
    return m_layout.lineCount();
}

qreal TextLabel::cursorX(int position) const
{
    ensureLayout();
    if (m_layout.lineCount() == 0)
        return 0;
    return m_layout.lineAt(0).cursorToX(position);
}

int TextLabel::cursorAt(qreal x) const
{
    ensureLayout();
    if (m_layout.lineCount() == 0)
        return 0;
    return m_layout.lineAt(0).xToCursor(x);
}

void TextLabel::ensureLayout() const
{
    if (!m_layoutDirty)
        return;
    // Cleared before the work: a layoutText() override that asks for a measure then gets the
    // previous figures instead of recursing without end.
    m_layoutDirty = false;
    relayout();
}

void TextLabel::relayout() const
{
    QString shown = layoutText();
    // Texts from the service may end their lines with "\r\n": one break, not two.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // QTextLayout breaks lines at LineSeparator, not at "\n". With the pairs already joined,
    // "a\r\nb\rc" gives three lines.
    shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
    shown.replace(QLatin1Char('\r'), QChar::LineSeparator);
    m_layout.clearLayout();
    m_layout.setText(shown);
    m_layout.setFont(m_font);
    QTextOption option;
    option.setWrapMode(m_wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    option.setAlignment(m_align == Align::Left ? Qt::AlignLeft : m_align == Align::Center ? Qt::AlignHCenter : Qt::AlignRight);
    option.setUseDesignMetrics(true);
    m_layout.setTextOption(option);
    m_layout.beginLayout();
    qreal y = 0;
    qreal widest = 0;
    for (;;) {
        QTextLine line = m_layout.createLine();
        if (!line.isValid())
            break;
        // Without wrapping, a column count as large as the whole text lets a line end only at a
        // separator.
        if (m_wrap)
            line.setLineWidth(m_width);
        else
            line.setNumColumns(shown.size());
        line.setPosition(QPointF(0, y));
        y += line.height();
        widest = qMax(widest, line.naturalTextWidth());
    }
    m_layout.endLayout();
    m_textWidth = widest;
    m_textHeight = y;
}

QRectF TextLabel::ownBounds() const
{
    ensureLayout();
    // An unwrapped text may outgrow its box: width 100 with a widest line of 140 gives bounds 140
    // wide.
    const qreal w = m_wrap ? m_width : qMax(m_width, m_textWidth);
    return QRectF(0, 0, w, m_textHeight);
}

bool TextLabel::ownContains(const QPointF& local) const { return ownBounds().contains(local); }

void TextLabel::paintContent(QPainter* painter)
{
    if (m_text.isEmpty())
        return;
    ensureLayout();
    painter->setRenderHint(QPainter::TextAntialiasing, true);
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(m_color);
    qreal dx = 0;
    // Unwrapped lines have no width to be aligned in, so the block is shifted as a whole: a 60
    // wide text in a box of 100 moves by 20 when centred, by 40 when right-aligned. A text wider
    // than the box starts at 0.
    if (!m_wrap && m_textWidth < m_width) {
        if (m_align == Align::Center)
            dx = (m_width - m_textWidth) / 2;
        else if (m_align == Align::Right)
            dx = m_width - m_textWidth;
    }
    m_layout.draw(painter, QPointF(dx, 0));
}
