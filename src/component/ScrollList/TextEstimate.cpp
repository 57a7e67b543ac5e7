#include "component/ScrollList/TextEstimate.h"
#include "platform/display/TextLabel.h"
#include "settings/FontSettings.h"
#include <QFontMetricsF>
#include <cmath>
#include <list>

namespace {
// Ordinary text of the lists, for the average advance of a character, spaces included.
const QString SAMPLE = QStringLiteral(
    "Bina Enerji Performansı Uzmanlık Eğitimi, Topraklama ve Yıldırımdan Korunma Semineri; "
    "Şantiye Şefliği Mevzuatı Üzerine Söyleşi. Yüksek gerilim tesislerinde iş güvenliği için "
    "başvurular 12 Ocak 2027 tarihine kadar alınacaktır.");
// Characters a word wrap leaves unused at a line's end, on average: about half a word.
constexpr qreal WRAP_LOSS = 4;
}  // namespace

const TextEstimate& TextEstimate::of(const QString& fontName, qreal pixelSize, qreal width)
{
    // A handful of faces, sizes and widths per screen size; the list's nodes never move.
    static std::list<TextEstimate> kept;
    for (const TextEstimate& e : kept)
        if (e.m_pixelSize == pixelSize && e.m_width == width && e.m_fontName == fontName)
            return e;
    constexpr size_t MOST_KEPT = 64;
    if (kept.size() >= MOST_KEPT)
        kept.pop_back();
    kept.push_front(TextEstimate(fontName, pixelSize, width));
    return kept.front();
}

TextEstimate::TextEstimate(const QString& fontName, qreal pixelSize, qreal width)
    : m_fontName(fontName), m_pixelSize(pixelSize), m_width(width)
{
    const QFont font = FontSettings::font(fontName, pixelSize);
    TextLabel probe;
    probe.setFont(font);
    probe.setText(QStringLiteral("A"));
    m_lineHeight = probe.textHeight();
    const qreal advance = QFontMetricsF(font).horizontalAdvance(SAMPLE) / qreal(SAMPLE.size());
    m_charsPerLine = advance > 0 ? qMax<qreal>(1, width / advance - WRAP_LOSS) : 1;
}

qreal TextEstimate::height(qsizetype length) const
{
    const qreal lines = qMax<qreal>(1, std::ceil(qreal(length) / m_charsPerLine));
    return lines * m_lineHeight;
}
