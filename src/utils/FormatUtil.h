#pragma once
#include <QColor>
#include <QSizeF>
#include <QString>

class Asset;
class DisplayObject;
class NativeTextField;
class TextLabel;

// Number, date and text formatting, e-mail checking and a few layout helpers.
class FormatUtil {
public:
    // The text with every occurrence of find (a literal) replaced. An empty find changes nothing.
    static QString replaceString(const QString& text, const QString& find, const QString& replacement);

    // A member's free text as it is posted: every "~" and "|" removed, since the service's replies
    // split their records and fields on them.
    static QString postedText(const QString& typed);

    // Moves child to the top of container's children; a missing child is ignored.
    static void profileDepth(DisplayObject* container, DisplayObject* child);

    // The value rounded to `decimals` places (halves upward) with Turkish marks ("1.234,5") or
    // English ones ("1,234.5"); forceDecimals pads the fraction with zeros to `decimals` digits.
    static QString numberFormat(double value, int decimals = 2, bool forceDecimals = false, bool turkish = true);

    // Paints every pixel of the clip in one colour, keeping its transparency.
    static void movieClipColorChange(Asset* clip, const QColor& colour);

    // Ascent plus descent of one line of "123" in the field's font (family, size, weight, posture).
    static qreal getTotalFontHeight(const NativeTextField* field);

    // Shows the text in the label, cut with "..." so that it stays narrower than maxWidth. The
    // label's font governs the measure, so the caller sets it first.
    static void textLength(TextLabel* label, const QString& text, qreal maxWidth);

    // "1"/"01" .. "12" -> "OCAK" .. "ARALIK"; anything else -> "".
    static QString monthText(const QString& month);

    // True when an address of the accepted form stands anywhere in the text (lower case only).
    static bool isValidEmail(const QString& text);

    // The size at which a source of the given proportions covers the box.
    static QSizeF deviceOptions(double sourceWidth, double sourceHeight, double boxWidth, double boxHeight);

    // The shortest decimal text that reads back as the same double: "." as the decimal mark, no
    // grouping, exponent form only below 0.000001 and from 1e21 up; "NaN", "Infinity", "-Infinity".
    static QString numberText(double value);

    // A text read as a decimal number: the empty text is 0, a text that is no number is NaN.
    // Blanks around the number are allowed.
    static double readNumber(const QString& text);

    // The largest count: 2^53, up to which a double holds every whole number, so that every count
    // shows in plain digits.
    static constexpr double MAX_COUNT = 9007199254740992.0;

    // A whole number no larger than MAX_COUNT either way.
    static bool isCount(double value);

    // A text read as a count (a badge, a number of unread messages): as readNumber reads it, and
    // NaN, as for a text that is no number, unless it is exactly a whole number no larger than
    // MAX_COUNT either way ("3.0" and "1e3" are, "3.5", "1e308" and "9007199254740993" are not).
    static double readCount(const QString& text);
};
