#include "platform/display/TextLabel.h"
#include <QCoreApplication>
#include <QGlyphRun>
#include <QPaintDevice>
#include <QPainter>
#include <QTextBoundaryFinder>
#include <QTextOption>
#include <optional>

struct TextLabel::Layout {
    QTextLayout lines;
    QFont font;
    bool wrap = true;
    qreal boxWidth = 0;
    Align align = Align::Left;
    qreal textWidth = 0;
    qreal textHeight = 0;
};

namespace {
// A run without a break of more characters than this is taken to be wider than its line (and
// laid out again should it turn out narrower).
constexpr qsizetype LONG_RUN = 256;
// From this many characters a text is long: labels that lay it out alike share its lines, and on
// one line only the part in view is drawn.
constexpr qsizetype LONG_TEXT = 4096;

// The beginning of a text too long to lay out, and "…"; never half of a surrogate pair.
QString cutForLayout(const QString& text)
{
    if (text.size() <= TextLabel::MAX_LAID_OUT)
        return text;
    qsizetype end = TextLabel::MAX_LAID_OUT;
    if (text.at(end - 1).isHighSurrogate())
        --end;
    return text.left(end) + QChar(0x2026);
}

// Where the text next allows a line break after a position. Lines are laid out in order, so the
// positions asked only grow and the text is scanned once.
class BreakScan {
public:
    explicit BreakScan(const QString& text) : m_finder(QTextBoundaryFinder::Line, text), m_size(text.size()) {}

    qsizetype after(qsizetype position)
    {
        if (m_next <= position) {
            m_finder.setPosition(position);
            m_next = m_finder.toNextBoundary();
            if (m_next < 0)
                m_next = m_size;
        }
        return m_next;
    }

private:
    QTextBoundaryFinder m_finder;
    qsizetype m_size;
    qsizetype m_next = 0;
};
}  // namespace

std::shared_ptr<const TextLabel::Layout>& TextLabel::lastLongLayout()
{
    static std::shared_ptr<const Layout> last;
    // Let go while the application and its fonts are still there.
    static bool releaseArranged = false;
    if (!releaseArranged) {
        releaseArranged = true;
        qAddPostRoutine([] {
            last.reset();
            releaseArranged = false;
        });
    }
    return last;
}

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
    return m_layout->textWidth;
}

qreal TextLabel::textHeight() const
{
    ensureLayout();
    return m_layout->textHeight;
}

int TextLabel::lineCount() const
{
    ensureLayout();
    return m_layout->lines.lineCount();
}

QString TextLabel::laidOutText() const
{
    ensureLayout();
    return m_layout->lines.text();
}

qreal TextLabel::cursorX(int position) const
{
    ensureLayout();
    if (m_layout->lines.lineCount() == 0)
        return 0;
    return m_layout->lines.lineAt(0).cursorToX(position);
}

int TextLabel::cursorAt(qreal x) const
{
    ensureLayout();
    if (m_layout->lines.lineCount() == 0)
        return 0;
    return m_layout->lines.lineAt(0).xToCursor(x);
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
    // Cut before anything else is done to it: a text of any length costs no more than the cut.
    QString shown = cutForLayout(layoutText());
    // Texts from the service may end their lines with "\r\n": one break, not two.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
    shown.replace(QLatin1Char('\r'), QChar::LineSeparator);

    const bool isLong = shown.size() >= LONG_TEXT;
    if (isLong) {
        const std::shared_ptr<const Layout>& last = lastLongLayout();
        if (last && last->wrap == m_wrap && last->align == m_align && last->font == m_font
            && (!m_wrap || last->boxWidth == m_width) && last->lines.text() == shown) {
            m_layout = last;
            return;
        }
    }

    auto layout = std::make_shared<Layout>();
    layout->font = m_font;
    layout->wrap = m_wrap;
    layout->boxWidth = m_width;
    layout->align = m_align;
    QTextLayout& lines = layout->lines;
    lines.setText(shown);
    lines.setFont(m_font);
    QTextOption option;
    option.setWrapMode(m_wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    option.setAlignment(m_align == Align::Left ? Qt::AlignLeft : m_align == Align::Center ? Qt::AlignHCenter : Qt::AlignRight);
    option.setUseDesignMetrics(true);
    lines.setTextOption(option);
    // A label is painted at every frame it shows in: without its glyphs kept, each paint would
    // shape its text again. A long text keeps only its lines, its glyphs costing more than a screen.
    lines.setCacheEnabled(!isLong);
    QTextOption anywhere = option;
    anywhere.setWrapMode(QTextOption::WrapAnywhere);
    // A text no longer than a long run has none.
    std::optional<BreakScan> breaks;
    if (m_wrap && shown.size() > LONG_RUN)
        breaks.emplace(shown);
    lines.beginLayout();
    qreal y = 0;
    qreal widest = 0;
    for (;;) {
        QTextLine line = lines.createLine();
        if (!line.isValid())
            break;
        if (!m_wrap) {
            line.setNumColumns(int(shown.size()));
        } else if (const qsizetype start = line.textStart(); breaks && breaks->after(start) - start > LONG_RUN) {
            // Qt fits a line word by word, and a word wider than the line twice: whole, then broken
            // anywhere. Measured whole again at each of its lines, a long word would cost the
            // square of its length; its lines are broken anywhere straight away, which is what
            // that second pass makes of them. Should the run end within the line after all, the
            // line is laid out again as Qt lays it out.
            const qsizetype runEnd = breaks->after(start);
            lines.setTextOption(anywhere);
            line.setLineWidth(m_width);
            lines.setTextOption(option);
            if (line.textStart() + line.textLength() >= runEnd)
                line.setLineWidth(m_width);
        } else {
            line.setLineWidth(m_width);
        }
        line.setPosition(QPointF(0, y));
        y += line.height();
        widest = qMax(widest, line.naturalTextWidth());
    }
    lines.endLayout();
    layout->textWidth = widest;
    layout->textHeight = y;
    if (isLong)
        lastLongLayout() = layout;
    m_layout = std::move(layout);
}

QRectF TextLabel::ownBounds() const
{
    ensureLayout();
    const qreal w = m_wrap ? m_width : qMax(m_width, m_layout->textWidth);
    return QRectF(0, 0, w, m_layout->textHeight);
}

bool TextLabel::ownContains(const QPointF& local) const { return ownBounds().contains(local); }

void TextLabel::paintContent(QPainter* painter)
{
    if (m_text.isEmpty())
        return;
    ensureLayout();
    const Layout& layout = *m_layout;
    painter->setRenderHint(QPainter::TextAntialiasing, true);
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(m_color);
    qreal dx = 0;
    if (!m_wrap && layout.textWidth < m_width) {
        if (m_align == Align::Center)
            dx = (m_width - layout.textWidth) / 2;
        else if (m_align == Align::Right)
            dx = m_width - layout.textWidth;
    }
    // A long text is far taller (or, on one line, wider) than the screen: only what can show is
    // drawn.
    bool invertible = false;
    const QTransform toLocal = painter->combinedTransform().inverted(&invertible);
    if (!invertible)
        return;
    const QPaintDevice* device = painter->device();
    QRectF visible = toLocal.mapRect(QRectF(0, 0, device->width(), device->height()));
    if (painter->hasClipping())
        visible &= painter->clipBoundingRect();
    if (visible.isEmpty())
        return;
    // Accents and tails reach beyond their line's box: a line next to the view may show in it.
    const qreal lineHeight = layout.lines.lineCount() > 0 ? layout.lines.lineAt(0).height() : 0;
    visible.adjust(-lineHeight, -lineHeight, lineHeight, lineHeight);
    if (m_wrap || layout.lines.text().size() < LONG_TEXT || layout.lines.lineCount() != 1) {
        layout.lines.draw(painter, QPointF(dx, 0), {}, visible);
        return;
    }
    if (visible.bottom() < 0 || visible.top() > layout.textHeight)
        return;
    // The glyphs of the characters in view, and a few on either side for those that reach in.
    constexpr int REACH = 8;
    const QTextLine line = layout.lines.lineAt(0);
    const int from = qMax(0, line.xToCursor(visible.left() - dx) - REACH);
    const int to = qMin(line.textStart() + line.textLength(), line.xToCursor(visible.right() - dx) + REACH);
    if (to <= from)
        return;
    for (const QGlyphRun& run : line.glyphRuns(from, to - from))
        painter->drawGlyphRun(QPointF(dx, 0), run);
}
