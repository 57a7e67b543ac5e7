#include "screens/list/SubjectLabel.h"
#include <QTextLayout>

namespace {
const QString DOTS = QStringLiteral("...");
}  // namespace

SubjectLabel::SubjectLabel(const QString& name) : TextLabel(name) {}

void SubjectLabel::setSubject(const QString& subject, qreal limit)
{
    m_limit = limit;
    m_shown.reset();
    setWrap(false);
    setBoxWidth(limit);
    setText(subject);
}

QString SubjectLabel::shownText() const { return layoutText(); }

QString SubjectLabel::layoutText() const
{
    const QString key = font().key() + QLatin1Char('|') + QString::number(m_limit, 'g', 17);
    if (m_shown && m_shownFor == key)
        return *m_shown;
    // Measured as a one-line label of this face measures it, off the stage.
    static TextLabel measure;
    measure.setWrap(false);
    if (measure.font() != font())
        measure.setFont(font());
    const auto widthOf = [](const QString& text) {
        measure.setText(text);
        return measure.textWidth();
    };
    const auto cutOf = [&](const QString& subject) {
        return cut(subject, m_limit, widthOf, [&] { return hint(subject, font(), m_limit); });
    };
    // A subject far longer than a row is cut within its beginning, which is measured in place of
    // the whole: the same beginnings are measured either way. Only when the cut would reach the
    // beginning's end is the whole subject looked at.
    constexpr qsizetype BEGINNING = 1000;
    const QString subject = text();
    if (subject.size() > 2 * BEGINNING) {
        const QString beginning = subject.left(subject.at(BEGINNING - 1).isHighSurrogate() ? BEGINNING - 1 : BEGINNING);
        m_shown = cutOf(beginning);
        if (!m_shown->endsWith(DOTS) || m_shown->size() - DOTS.size() >= beginning.size() - 2)
            m_shown = cutOf(subject);
    } else {
        m_shown = cutOf(subject);
    }
    m_shownFor = key;
    return *m_shown;
}

QString SubjectLabel::cut(const QString& subject, qreal limit, const std::function<qreal(const QString&)>& widthOf,
                          const std::function<qsizetype()>& hintOf)
{
    if (widthOf(subject) <= limit)
        return subject;
    // Cut points between characters, never inside a surrogate pair; the whole text is the last.
    QList<qsizetype> cuts;
    for (qsizetype i = 0; i <= subject.size(); ++i)
        if (i == 0 || i == subject.size() || !subject.at(i - 1).isHighSurrogate())
            cuts.append(i);
    const qsizetype last = cuts.size() - 1;
    // Whether the prefix at cut k with "..." is not narrower than the limit. A longer prefix is
    // never narrower, and the whole text with "..." is wider than the text, so it holds at the last.
    const auto tooWide = [&](qsizetype k) { return k == last || widthOf(subject.left(cuts.at(k)) + DOTS) >= limit; };

    // The first cut where it holds lies in (low, high]: found by stepping out from the guess in
    // growing steps, then halving.
    const qsizetype guess = hintOf ? hintOf() : 0;
    qsizetype start = 0;
    while (start < last && cuts.at(start + 1) <= guess)
        ++start;
    qsizetype low = -1;
    qsizetype high = last;
    if (tooWide(start)) {
        high = start;
        for (qsizetype step = 1; high - step >= 0; step *= 2) {
            if (!tooWide(high - step)) {
                low = high - step;
                break;
            }
            high -= step;
        }
    } else {
        low = start;
        for (qsizetype step = 1; low + step < last; step *= 2) {
            if (tooWide(low + step)) {
                high = low + step;
                break;
            }
            low += step;
        }
    }
    while (high - low > 1) {
        const qsizetype mid = (low + high) / 2;
        if (tooWide(mid))
            high = mid;
        else
            low = mid;
    }
    return subject.left(high > 0 ? cuts.at(high - 1) : 0) + DOTS;
}

// One layout of the subject with "..." after it: the prefix that the characters' advances say is
// the longest to fit.
qsizetype SubjectLabel::hint(const QString& subject, const QFont& font, qreal limit)
{
    QTextLayout layout(subject + DOTS, font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setUseDesignMetrics(true);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setNumColumns(int(subject.size() + DOTS.size()));
    layout.endLayout();
    const qreal dots = line.cursorToX(int(subject.size() + DOTS.size())) - line.cursorToX(int(subject.size()));
    for (int i = 1; i <= subject.size(); ++i)
        if (line.cursorToX(i) + dots >= limit)
            return i - 1;
    return subject.size();
}
