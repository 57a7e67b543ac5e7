#include "utils/FormatUtil.h"
#include "platform/display/Asset.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/NativeTextField.h"
#include "platform/display/TextLabel.h"
#include <QFontMetricsF>
#include <QHash>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTextLayout>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace {

// Rounds to the nearest whole number with halves going up, also for negative values
// (-2.5 -> -2), as the formats of this app expect; std::round would take halves away from zero.
// The fraction is compared rather than adding 0.5 first: that sum is itself rounded, which turns
// 0.49999999999999994 into 1 and a large odd whole number into the next even one.
double roundHalfUp(double value)
{
    const double whole = std::floor(value);
    return value - whole >= 0.5 ? whole + 1 : whole;
}

bool isDigits(const QString& text)
{
    if (text.isEmpty())
        return false;
    for (QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// ASCII digits only, whatever the C locale says.
bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// The decimal number grammar: sign, digits with an optional fraction (or a fraction alone), and
// an optional exponent.
bool isDecimalNumber(const std::string& s)
{
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    size_t intDigits = 0, fracDigits = 0;
    while (i < s.size() && isAsciiDigit(s[i])) { ++i; ++intDigits; }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && isAsciiDigit(s[i])) { ++i; ++fracDigits; }
    }
    if (intDigits + fracDigits == 0)
        return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            ++i;
        size_t expDigits = 0;
        while (i < s.size() && isAsciiDigit(s[i])) { ++i; ++expDigits; }
        if (expDigits == 0)
            return false;
    }
    return i == s.size();
}

// The power of ten of the first significant digit of a decimal number in the grammar above, for
// telling a number too large for a double from one too small.
long long decimalMagnitude(const std::string& s)
{
    const size_t signLength = (s[0] == '+' || s[0] == '-') ? 1 : 0;
    const size_t e = s.find_first_of("eE");
    std::string mantissa = s.substr(signLength, e == std::string::npos ? std::string::npos : e - signLength);
    const size_t point = mantissa.find('.');
    const long long integerDigits = point == std::string::npos ? (long long)mantissa.size() : (long long)point;
    if (point != std::string::npos)
        mantissa.erase(point, 1);
    const size_t first = mantissa.find_first_not_of('0');
    if (first == std::string::npos)
        return 0;
    long long exponent = 0;
    if (e != std::string::npos) {
        size_t j = e + 1;
        const bool negative = s[j] == '-';
        if (s[j] == '+' || s[j] == '-')
            ++j;
        // Exponents far beyond any double's range saturate; only their sign matters then.
        for (; j < s.size() && exponent < 1000000; ++j)
            exponent = exponent * 10 + (s[j] - '0');
        if (negative)
            exponent = -exponent;
    }
    return integerDigits - (long long)first - 1 + exponent;
}

// The size of a decimal number in the grammar above when it is exactly a whole number of at most
// FormatUtil::MAX_COUNT, read from its digits rather than from the double it rounds to (which
// would take 9007199254740993 for 9007199254740992, and 3.0000000000000001 for 3).
std::optional<std::uint64_t> exactCount(const std::string& s)
{
    const size_t signLength = (s[0] == '+' || s[0] == '-') ? 1 : 0;
    const size_t e = s.find_first_of("eE");
    std::string mantissa = s.substr(signLength, e == std::string::npos ? std::string::npos : e - signLength);
    const size_t point = mantissa.find('.');
    long long pointAt = point == std::string::npos ? (long long)mantissa.size() : (long long)point;
    if (point != std::string::npos)
        mantissa.erase(point, 1);
    const size_t first = mantissa.find_first_not_of('0');
    if (first == std::string::npos)
        return 0;
    const size_t last = mantissa.find_last_not_of('0');
    if (e != std::string::npos) {
        size_t j = e + 1;
        const bool negative = s[j] == '-';
        if (s[j] == '+' || s[j] == '-')
            ++j;
        // An exponent saturates beyond any length a text can have, so the verdict stays exact.
        long long exponent = 0;
        for (; j < s.size() && exponent < 1000000000000000LL; ++j)
            exponent = exponent * 10 + (s[j] - '0');
        pointAt += negative ? -exponent : exponent;
    }
    // The digit at index i of the mantissa counts 10 to the power pointAt - 1 - i.
    if ((long long)last >= pointAt || pointAt - (long long)first > 16)
        return std::nullopt;
    std::uint64_t value = 0;
    for (long long i = (long long)first; i < pointAt; ++i)
        value = value * 10 + (i <= (long long)last ? std::uint64_t(mantissa[size_t(i)] - '0') : 0);
    if (value > std::uint64_t(FormatUtil::MAX_COUNT))   // compared whole: 2^53 + 1 is no double
        return std::nullopt;
    return value;
}

// A whole number from 10^21 up written out in full: its shortest round-trip digits followed by as
// many zeros as its magnitude asks, where numberText would switch to the exponent form.
QString allDigits(double value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
    const std::string scientific(buffer, result.ptr);
    const size_t e = scientific.find('e');
    std::string digits = scientific.substr(0, e);
    digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
    const int places = std::stoi(scientific.substr(e + 1)) + 1;
    std::string out = value < 0 ? "-" : "";
    out.append(digits).append(size_t(std::max(0, places - int(digits.size()))), '0');
    return QString::fromLatin1(out.data(), qsizetype(out.size()));
}

} // namespace

QString FormatUtil::replaceString(const QString& text, const QString& find, const QString& replacement)
{
    if (find.isEmpty())
        return text;
    QString result = text;
    return result.replace(find, replacement);
}

QString FormatUtil::postedText(const QString& typed)
{
    return replaceString(replaceString(typed, QStringLiteral("~"), QString()), QStringLiteral("|"), QString());
}

void FormatUtil::profileDepth(DisplayObject* container, DisplayObject* child)
{
    if (container && child)
        container->moveToTop(child);
}

QString FormatUtil::numberFormat(double value, int decimals, bool forceDecimals, bool turkish)
{
    const double scale = std::pow(10.0, decimals);
    // Money is never shown in exponent form, however large. A value that large is whole already,
    // and scaling it back and forth could only move it.
    const double rounded = std::fabs(value) >= 1e21 ? value : roundHalfUp(value * scale) / scale;
    const QString text = std::isfinite(rounded) && std::fabs(rounded) >= 1e21 ? allDigits(rounded) : numberText(rounded);

    const qsizetype point = text.indexOf(u'.');
    QString integerPart = point < 0 ? text : text.left(point);
    const QString fraction = point < 0 ? QString() : text.mid(point + 1);

    QString tail;
    if (!fraction.isEmpty() || forceDecimals)
        tail = (turkish ? QStringLiteral(",") : QStringLiteral(".")) + fraction;
    if (forceDecimals)
        while (tail.size() - 1 < decimals)
            tail += u'0';

    // Only plain digits are grouped ("NaN" and "Infinity" stay whole).
    const bool negative = integerPart.startsWith(u'-');
    QString digits = negative ? integerPart.mid(1) : integerPart;
    if (isDigits(digits)) {
        const QString groupMark = turkish ? QStringLiteral(".") : QStringLiteral(",");
        while (digits.size() > 3) {
            tail = groupMark + digits.right(3) + tail;
            digits.chop(3);
        }
        integerPart = (negative ? QStringLiteral("-") : QString()) + digits;
    }
    return integerPart + tail;
}

void FormatUtil::movieClipColorChange(Asset* clip, const QColor& colour)
{
    if (clip)
        clip->setTint(colour);
}

qreal FormatUtil::getTotalFontHeight(const NativeTextField* field)
{
    if (!field)
        return 0;
    const QFont source = field->font();
    QFont font(source.family());
    if (source.pixelSize() > 0)
        font.setPixelSize(source.pixelSize());
    else
        font.setPointSizeF(source.pointSizeF());
    font.setBold(source.weight() >= QFont::Bold);
    font.setItalic(source.italic());
    const QFontMetricsF metrics(font);
    return metrics.ascent() + metrics.descent();
}

namespace {
// The width of "..." in that font as a label measures it; the labels of a list share a few fonts.
qreal dotsWidth(const QFont& font)
{
    static QHash<QString, qreal> widths;
    const QString key = font.key();
    auto it = widths.find(key);
    if (it == widths.end()) {
        TextLabel measure;
        measure.setFont(font);
        measure.setWrap(false);
        measure.setText(QStringLiteral("..."));
        it = widths.insert(key, measure.textWidth());
    }
    return *it;
}
}  // namespace

void FormatUtil::textLength(TextLabel* label, const QString& text, qreal maxWidth)
{
    if (!label)
        return;
    // A text far longer than a line is cut within its beginning: the beginning is measured in
    // place of the whole, and only when all of it fits with "..." is the rest looked at. The
    // beginnings measured for the cut are the same either way.
    constexpr qsizetype BEGINNING = 1000;
    if (text.size() > 2 * BEGINNING) {
        const QString beginning = text.left(text.at(BEGINNING - 1).isHighSurrogate() ? BEGINNING - 1 : BEGINNING);
        textLength(label, beginning, maxWidth);
        if (label->text() != beginning)
            return;
    }
    const QString dots = QStringLiteral("...");
    // Measured on one line: a wrapping label (as labels are made) would otherwise fold the text at
    // its own width and never reach the limit, and the text would wrap instead of being cut.
    const bool wrap = label->wrap();
    if (wrap)
        label->setWrap(false);
    const auto restore = qScopeGuard([label, wrap] {
        if (wrap)
            label->setWrap(true);
    });
    // Cut points between characters; never inside a surrogate pair. The label lays out no more
    // than its limit of a text, and the cut lies within what it lays out.
    QList<qsizetype> cuts;
    const qsizetype reach = qMin(text.size(), TextLabel::MAX_LAID_OUT);
    for (qsizetype i = 0; i < reach; ++i)
        if (i == 0 || !text.at(i - 1).isHighSurrogate())
            cuts.append(i);
    // The first cut whose beginning with "..." no longer fits. A longer beginning is never
    // narrower, so the label lays out the whole text once, its line tells about where that cut
    // lies, and only the cuts next to it are measured on their own (a beginning with "..." can
    // be kerned unlike the same beginning inside the text): a list of long titles would
    // otherwise lay each title out once per character.
    const auto tooWide = [&](qsizetype k) {
        label->setText(text.left(cuts[k]) + dots);
        return label->textWidth() >= maxWidth;
    };
    const qsizetype count = cuts.size();
    const qreal dots_w = dotsWidth(label->font());
    label->setText(text);
    // Every beginning stops at least a glyph short of the whole text, more than any kerning
    // can add: with room for "..." after the whole text, every one fits.
    if (count == 0 || label->textWidth() + dots_w < maxWidth)
        return;

    const auto endsAt = [&](qsizetype k) { return label->cursorX(int(cuts[k])) + dots_w; };
    qsizetype first = std::lower_bound(cuts.cbegin(), cuts.cend(), qsizetype(label->cursorAt(maxWidth - dots_w)))
                    - cuts.cbegin();
    while (first < count && endsAt(first) < maxWidth)
        ++first;
    while (first > 0 && endsAt(first - 1) >= maxWidth)
        --first;
    // Measured: moved to the exact cut, the check made last mostly being the text that stays.
    if (first < count && !tooWide(first)) {
        ++first;
        while (first < count && !tooWide(first))
            ++first;
    }
    while (first > 0 && tooWide(first - 1))
        --first;
    if (first < count)
        label->setText(text.left(first > 0 ? cuts[first - 1] : 0) + dots);
    else
        label->setText(text);
}

QString FormatUtil::monthText(const QString& month)
{
    static const QHash<QString, QString> names = {
        {QStringLiteral("1"), QStringLiteral("OCAK")},      {QStringLiteral("01"), QStringLiteral("OCAK")},
        {QStringLiteral("2"), QStringLiteral("ŞUBAT")},     {QStringLiteral("02"), QStringLiteral("ŞUBAT")},
        {QStringLiteral("3"), QStringLiteral("MART")},      {QStringLiteral("03"), QStringLiteral("MART")},
        {QStringLiteral("4"), QStringLiteral("NİSAN")},     {QStringLiteral("04"), QStringLiteral("NİSAN")},
        {QStringLiteral("5"), QStringLiteral("MAYIS")},     {QStringLiteral("05"), QStringLiteral("MAYIS")},
        {QStringLiteral("6"), QStringLiteral("HAZİRAN")},   {QStringLiteral("06"), QStringLiteral("HAZİRAN")},
        {QStringLiteral("7"), QStringLiteral("TEMMUZ")},    {QStringLiteral("07"), QStringLiteral("TEMMUZ")},
        {QStringLiteral("8"), QStringLiteral("AĞUSTOS")},   {QStringLiteral("08"), QStringLiteral("AĞUSTOS")},
        {QStringLiteral("9"), QStringLiteral("EYLÜL")},     {QStringLiteral("09"), QStringLiteral("EYLÜL")},
        {QStringLiteral("10"), QStringLiteral("EKİM")},
        {QStringLiteral("11"), QStringLiteral("KASIM")},
        {QStringLiteral("12"), QStringLiteral("ARALIK")},
    };
    return names.value(month);
}

bool FormatUtil::isValidEmail(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("[a-z0-9._-]+@[a-z0-9.-]+\\.[a-z]{2,4}"));
    return pattern.match(text).hasMatch();
}

QSizeF FormatUtil::deviceOptions(double sourceWidth, double sourceHeight, double boxWidth, double boxHeight)
{
    const double heightAtBoxWidth = roundHalfUp(boxWidth * sourceHeight / sourceWidth);
    const double widthAtBoxHeight = roundHalfUp(boxHeight * sourceWidth / sourceHeight);
    if (boxHeight == heightAtBoxWidth)
        return QSizeF(boxWidth, boxHeight);
    if (boxHeight > heightAtBoxWidth)
        return QSizeF(widthAtBoxHeight, boxHeight);
    return QSizeF(boxWidth, heightAtBoxWidth);
}

QString FormatUtil::numberText(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    if (value == 0)
        return QStringLiteral("0");

    // The shortest digits that read back as this double, as d.ddde±x.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
    const std::string scientific(buffer, result.ptr);
    const size_t e = scientific.find('e');
    std::string digits = scientific.substr(0, e);
    digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
    const int exponent = std::stoi(scientific.substr(e + 1));
    const int k = int(digits.size());
    const int n = exponent + 1;   // where the decimal point goes, counted from the first digit

    // Built by appending: GCC 12 at -O3 warns falsely (-Wrestrict) on "literal" + string.
    std::string out;
    if (k <= n && n <= 21) {
        out.append(digits).append(size_t(n - k), '0');
    } else if (0 < n && n <= 21) {
        out.append(digits, 0, size_t(n)).append(1, '.').append(digits, size_t(n));
    } else if (-6 < n && n <= 0) {
        out.append("0.").append(size_t(-n), '0').append(digits);
    } else {
        out.append(digits, 0, 1);
        if (k > 1)
            out.append(1, '.').append(digits, 1);
        out.append(n - 1 >= 0 ? "e+" : "e-").append(std::to_string(std::abs(n - 1)));
    }
    if (value < 0)
        out.insert(out.begin(), '-');
    return QString::fromLatin1(out.data(), qsizetype(out.size()));
}

double FormatUtil::readNumber(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return 0;
    const std::string s = trimmed.toStdString();
    if (!isDecimalNumber(s))
        return std::numeric_limits<double>::quiet_NaN();

    const bool negative = s[0] == '-';
    const char* begin = s.data() + ((s[0] == '+' || s[0] == '-') ? 1 : 0);
    const char* end = s.data() + s.size();
    double value = 0;
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ec == std::errc::result_out_of_range) {
        // Beyond the range of a double: too large reads as infinity, too small as zero.
        value = decimalMagnitude(s) > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (ec != std::errc() || ptr != end) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    return negative ? -value : value;
}

bool FormatUtil::isCount(double value) { return std::fabs(value) <= MAX_COUNT && std::floor(value) == value; }

double FormatUtil::readCount(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return 0;
    const std::string s = trimmed.toStdString();
    if (!isDecimalNumber(s))
        return std::numeric_limits<double>::quiet_NaN();
    const std::optional<std::uint64_t> count = exactCount(s);
    if (!count)
        return std::numeric_limits<double>::quiet_NaN();
    return s[0] == '-' ? -double(*count) : double(*count);
}
