/*
 * Pins the results of FormatUtil's number, text, e-mail, image-size and display helpers with
 * literal cases and a few computed ones. Most tests come in pairs: Qt Test calls the _data slot to
 * build a table, then runs the slot of the same name once per row, where QFETCH reads the columns
 * by name and type. A column renamed or retyped in one half must therefore be changed in the
 * other. The text-cutting tests instead work out their expected result by measuring labels, so
 * they depend on the font registered before the first test runs.
 */
#include "platform/display/Asset.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/NativeTextField.h"
#include "platform/display/TextLabel.h"
#include "utils/FormatUtil.h"
#include <QFontDatabase>
#include <QTest>
#include <cmath>
#include <limits>

namespace {
// NaN is unequal to everything, itself included, so tests that expect it as a number ask
// std::isnan first.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();
}

class TestFormatUtil : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this slot once, ahead of the others. The tests below ask for "Open Sans" by
    // name; without the registration Qt would substitute another family and the measured widths
    // would be those of that font.
    void initTestCase() { QFontDatabase::addApplicationFont(":/fonts/OpenSans-Regular.ttf"); }

    // With force the fraction is padded to the given number of decimals; without it that number is
    // only an upper limit, so 1234.5 at 2 decimals gives "1.234,50" or "1.234,5". The turkish flag
    // picks "." for groups and "," for the fraction, and its absence swaps the two.
    void numberFormat_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<bool>("force");
        QTest::addColumn<bool>("turkish");
        // Plain literals can fill a QString column because Qt Test converts them from UTF-8, which
        // the Turkish texts further down also need.
        QTest::addColumn<QString>("text");
        QTest::newRow("thousands and a half") << 1234.5 << 2 << true << true << "1.234,50";
        QTest::newRow("millions, rounded") << 1234567.891 << 2 << true << true << "1.234.567,89";
        QTest::newRow("negative") << -1234.5 << 2 << true << true << "-1.234,50";
        QTest::newRow("zero") << 0.0 << 2 << true << true << "0,00";
        // 0.005 times 100 is exactly 0.5 in doubles, so it rounds up to one cent. The 1.005 of the
        // next row is stored slightly below its decimal value, at about 1.00499999999999990, and
        // stays at 1,00.
        QTest::newRow("half a cent goes up") << 0.005 << 2 << true << true << "0,01";
        QTest::newRow("1.005 falls below the half") << 1.005 << 2 << true << true << "1,00";
        QTest::newRow("999.5") << 999.5 << 2 << true << true << "999,50";
        QTest::newRow("one thousand") << 1000.0 << 2 << true << true << "1.000,00";
        // Counting groups of three from the right without setting the sign apart would give
        // "-.100.000,25"; the next row guards the same slip with a single group, "-.999,00".
        QTest::newRow("minus sign not grouped") << -100000.25 << 2 << true << true << "-100.000,25";
        QTest::newRow("three digits after the sign") << -999.0 << 2 << true << true << "-999,00";
        QTest::newRow("whole without forced decimals") << 1234.0 << 2 << false << true << "1.234";
        QTest::newRow("shortest fraction") << 1234.5 << 2 << false << true << "1.234,5";
        QTest::newRow("English marks") << 1234567.891 << 2 << true << false << "1,234,567.89";
        // Halves go towards positive infinity: -2.5 becomes -2 where std::round gives -3, and 2.5
        // becomes 3 where rounding to even gives 2.
        QTest::newRow("negative half goes up, not away from zero") << -2.5 << 0 << false << true << "-2";
        QTest::newRow("positive half goes up") << 2.5 << 0 << false << true << "3";
        // This row and the next rule out a plain floor(value + 0.5). Here the sum rounds to 1.0
        // and would give 1. For 4503599627370497, which is 2^52 + 1, neighbouring doubles are 1
        // apart, so adding a half lands on the even number above, ...498.
        QTest::newRow("just below a half goes down") << 0.49999999999999994 << 0 << false << true << "0";
        QTest::newRow("large odd whole number stays") << 4503599627370497.0 << 0 << false << true
                                                      << "4.503.599.627.370.497";
        QTest::newRow("10^21 written out, grouped") << 1e21 << 2 << true << true
                                                   << "1.000.000.000.000.000.000.000,00";
        // 1.2345e25 has no exact double. The expected text takes the shortest digits that identify
        // the value, 12345, and fills up with zeros instead of showing the digits of the stored
        // binary value.
        QTest::newRow("shortest digits, then zeros") << 1.2345e25 << 2 << true << true
                                                     << "12.345.000.000.000.000.000.000.000,00";
        QTest::newRow("negative, written out") << -3e22 << 0 << false << true << "-30.000.000.000.000.000.000.000";
        // Forced decimals are appended even to a word, hence "NaN,00". Grouping must leave words
        // alone, or the infinity row would read "In.fin.ity,00".
        QTest::newRow("not a number") << NaN << 2 << true << true << "NaN,00";
        QTest::newRow("not a number, free decimals") << NaN << 2 << false << true << "NaN";
        QTest::newRow("infinity is not grouped") << Inf << 2 << true << true << "Infinity,00";
    }

    void numberFormat()
    {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(bool, force);
        QFETCH(bool, turkish);
        QFETCH(QString, text);
        QCOMPARE(FormatUtil::numberFormat(value, decimals, force, turkish), text);
    }

    // The texts follow the rules of JavaScript's number-to-string conversion: the shortest digits
    // that read back to the same double, written in full from 0.000001 up to but not including
    // 1e21, and with an exponent outside that range. The rows on either side of both limits fix
    // where the form changes.
    void numberText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0.0 << "0";
        // Negative zero equals zero but keeps its sign bit, which must not show up as "-0".
        QTest::newRow("negative zero") << -0.0 << "0";
        QTest::newRow("whole") << 12.0 << "12";
        QTest::newRow("half") << 12.5 << "12.5";
        QTest::newRow("shortest round trip") << 0.1 + 0.2 << "0.30000000000000004";
        QTest::newRow("negative fraction") << -1234.5678 << "-1234.5678";
        QTest::newRow("1e20 in full") << 1e20 << "100000000000000000000";
        // Seventeen significant digits are kept and the last four places are zeros, as the number
        // is still below 1e21.
        QTest::newRow("large with digits") << 1.2345678901234568e20 << "123456789012345680000";
        QTest::newRow("1e21 in exponent form") << 1e21 << "1e+21";
        QTest::newRow("exponent with fraction") << 1.5e300 << "1.5e+300";
        QTest::newRow("0.000001 in full") << 0.000001 << "0.000001";
        QTest::newRow("small in full") << 0.0000123 << "0.0000123";
        QTest::newRow("below 0.000001") << 1e-7 << "1e-7";
        QTest::newRow("small with fraction") << -1.5e-7 << "-1.5e-7";
        // The smallest positive double is about 4.94e-324, but the single digit 5 is enough to
        // identify it.
        QTest::newRow("smallest") << 5e-324 << "5e-324";
        QTest::newRow("largest") << 1.7976931348623157e308 << "1.7976931348623157e+308";
        QTest::newRow("NaN") << NaN << "NaN";
        QTest::newRow("infinity") << Inf << "Infinity";
        QTest::newRow("minus infinity") << -Inf << "-Infinity";
    }

    void numberText()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(FormatUtil::numberText(value), text);
    }

    // The text must be a decimal number from end to end, apart from blanks around it; otherwise
    // the result is NaN. Empty or blank text is the exception and reads as 0.
    void readNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("blanks only") << "  " << 0.0;
        QTest::newRow("whole") << "12" << 12.0;
        QTest::newRow("leading zero") << "07" << 7.0;
        QTest::newRow("fraction") << "12.5" << 12.5;
        QTest::newRow("signs") << "-3" << -3.0;
        QTest::newRow("plus") << "+4" << 4.0;
        QTest::newRow("fraction alone") << ".5" << 0.5;
        QTest::newRow("point at the end") << "5." << 5.0;
        QTest::newRow("exponent") << "1e3" << 1000.0;
        QTest::newRow("blanks around") << " 7\n" << 7.0;
        // A number out of a double's range is still a number: too large becomes infinity with its
        // sign, too small becomes 0.
        QTest::newRow("too large") << "1e400" << Inf;
        QTest::newRow("too large, negative") << "-1e400" << -Inf;
        QTest::newRow("too small") << "1e-400" << 0.0;
        QTest::newRow("letters") << "abc" << NaN;
        QTest::newRow("trailing letters") << "12abc" << NaN;
        QTest::newRow("comma") << "1,5" << NaN;
        // C's strtod accepts hexadecimal and the words for infinity and NaN, so a reader built
        // straight on it would fail these three rows. It also means that numberText's "Infinity"
        // does not read back.
        QTest::newRow("hex") << "0x10" << NaN;
        QTest::newRow("word infinity") << "Infinity" << NaN;
        QTest::newRow("word nan") << "nan" << NaN;
        QTest::newRow("sign alone") << "-" << NaN;
        QTest::newRow("point alone") << "." << NaN;
        QTest::newRow("exponent without digits") << "1e" << NaN;
        QTest::newRow("exponent alone") << "e5" << NaN;
        QTest::newRow("status code") << "r=2" << NaN;
        // This is an Arabic-Indic digit three: being a digit in Unicode is not enough, only 0 to 9
        // count.
        QTest::newRow("other digits") << "٣" << NaN;
    }

    void readNumber()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        const double read = FormatUtil::readNumber(text);
        if (std::isnan(value))
            QVERIFY2(std::isnan(read), qPrintable(QString::number(read)));
        else
            QCOMPARE(read, value);
    }

    // A count is exactly a whole number of at most 2^53 either way, judged by its digits: the
    // double nearest to a text may be whole where the text is not.
    void readCount_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("whole") << "3" << 3.0;
        QTest::newRow("blanks around") << " 7\n" << 7.0;
        QTest::newRow("negative") << "-1" << -1.0;
        QTest::newRow("plus") << "+4" << 4.0;
        // Leading zeros do not count towards the length, so 25 characters can still be the count
        // 7.
        QTest::newRow("leading zeros") << "0000000000000000000000007" << 7.0;
        QTest::newRow("zero fraction") << "3.000" << 3.0;
        QTest::newRow("exponent") << "1e3" << 1000.0;
        // The exponent has to be applied to the digits: moving the point of 0.07 two places gives
        // exactly 7, while 0.07 * 100 in doubles gives 7.000000000000001.
        QTest::newRow("exponent over a fraction") << "0.07e2" << 7.0;
        QTest::newRow("2^53") << "9007199254740992" << 9007199254740992.0;
        QTest::newRow("2^53 with an exponent") << "9.007199254740992e15" << 9007199254740992.0;
        QTest::newRow("-2^53") << "-9007199254740992" << -9007199254740992.0;
        // As a double this text rounds to 2^53, which would pass a check made after conversion.
        // The digits themselves are one too many, so the result is NaN.
        QTest::newRow("2^53 + 1") << "9007199254740993" << NaN;
        QTest::newRow("-2^53 - 1") << "-9007199254740993" << NaN;
        QTest::newRow("seventeen digits") << "10000000000000000" << NaN;
        QTest::newRow("fraction") << "3.5" << NaN;
        // Read as a double this is exactly 3, and the next row becomes the whole 9007199254740990;
        // in both the fraction is visible only in the text.
        QTest::newRow("fraction a double rounds away") << "3.0000000000000001" << NaN;
        QTest::newRow("fraction under 2^53 a double rounds to whole") << "9007199254740990.5" << NaN;
        // readNumber turns this text into 0, but it is not zero and not whole, so it is no count.
        QTest::newRow("too small for a double") << "1e-400" << NaN;
        QTest::newRow("1e308") << "1e308" << NaN;
        QTest::newRow("1e400") << "1e400" << NaN;
        // The exponent does not fit a 64-bit integer, so it cannot simply be converted and added
        // to a position. With a non-zero digit the value is far too large; in the next row the
        // digits are zero and the exponent changes nothing.
        QTest::newRow("an exponent beyond any length") << "0.00001e99999999999999999999" << NaN;
        QTest::newRow("zero under a huge exponent") << "0e99999999999999999999" << 0.0;
        QTest::newRow("word infinity") << "Infinity" << NaN;
        QTest::newRow("word nan") << "NaN" << NaN;
        QTest::newRow("letters") << "3 messages" << NaN;
    }

    void readCount()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        const double read = FormatUtil::readCount(text);
        if (std::isnan(value)) {
            QVERIFY2(std::isnan(read), qPrintable(QString::number(read, 'g', 17)));
        } else {
            QCOMPARE(read, value);
            // Ties the two functions together: whatever readCount accepts from these rows, isCount
            // must accept as a value.
            QVERIFY(FormatUtil::isCount(read));
        }
    }

    void isCount_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("count");
        QTest::newRow("whole") << 120.0 << true;
        QTest::newRow("negative") << -3.0 << true;
        QTest::newRow("2^53") << 9007199254740992.0 << true;
        // This is 2^53 + 2, the next double after 2^53; the number between them has no double, so
        // isCount cannot be asked about it and only readCount's text rows can.
        QTest::newRow("beyond 2^53") << 9007199254740994.0 << false;
        QTest::newRow("-2^53") << -9007199254740992.0 << true;
        QTest::newRow("fraction") << 0.5 << false;
        QTest::newRow("1e308") << 1e308 << false;
        QTest::newRow("infinity") << Inf << false;
        QTest::newRow("NaN") << NaN << false;
    }

    void isCount()
    {
        QFETCH(double, value);
        QFETCH(bool, count);
        QCOMPARE(FormatUtil::isCount(value), count);
    }

    // What numberText writes, readNumber must take back. The values cover both forms: 1e21 is
    // written "1e+21", so the reader has to accept a plus sign in the exponent, and -2.5e-8 and
    // 4.35e-7 bring negative exponents.
    void readBackNumberText()
    {
        for (double value : {0.1, 1.0 / 3, -2.5e-8, 123456.789, 9007199254740993.0, 1e21, 4.35e-7})
            QCOMPARE(FormatUtil::readNumber(FormatUtil::numberText(value)), value);
    }

    // The month is matched as text of one or two digits, not as a number: "1" and "01" both name
    // January, but "010" and " 1" give an empty name although they would parse. Out-of-range and
    // empty input give an empty name too.
    void monthText_data()
    {
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("name");
        QTest::newRow("1") << "1" << "OCAK";
        QTest::newRow("01") << "01" << "OCAK";
        QTest::newRow("02") << "02" << "ŞUBAT";
        QTest::newRow("4") << "4" << "NİSAN";
        QTest::newRow("06") << "06" << "HAZİRAN";
        QTest::newRow("8") << "8" << "AĞUSTOS";
        QTest::newRow("09") << "09" << "EYLÜL";
        QTest::newRow("10") << "10" << "EKİM";
        QTest::newRow("12") << "12" << "ARALIK";
        QTest::newRow("13") << "13" << "";
        QTest::newRow("0") << "0" << "";
        QTest::newRow("010") << "010" << "";
        QTest::newRow("padded") << " 1" << "";
        QTest::newRow("empty") << "" << "";
    }

    void monthText()
    {
        QFETCH(QString, month);
        QFETCH(QString, name);
        QCOMPARE(FormatUtil::monthText(month), name);
    }

    // Blanks around the address are tolerated, but capitals are refused, so a caller that wants to
    // accept them must lower the case first. The domain needs a dot and at least two letters after
    // the last one.
    void isValidEmail_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("dotted domain") << "ali.veli@mail.example.com" << true;
        QTest::newRow("spaces around") << "  ali@mail.com  " << true;
        QTest::newRow("long top level still passes") << "ali@mail.museum" << true;
        QTest::newRow("underscore and dash") << "a_b-c@x-y.org" << true;
        QTest::newRow("domain without a dot") << "ali@mailcom" << false;
        QTest::newRow("one-letter top level") << "ali@mail.c" << false;
        QTest::newRow("capitals") << "ALI@MAIL.COM" << false;
        QTest::newRow("nothing before @") << "@mail.com" << false;
        QTest::newRow("empty") << "" << false;
    }

    void isValidEmail()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(FormatUtil::isValidEmail(text), valid);
    }

    // The result keeps the source's proportions and covers the box, overflowing on one side.
    // 800x600 for a box 600 wide gives a height of 600 * 600 / 800 = 450, which covers 337.5. For
    // the 300x600 box the same step gives only 225, so the height is matched instead and the width
    // becomes 800.
    void deviceOptions_data()
    {
        QTest::addColumn<QSizeF>("source");
        QTest::addColumn<QSizeF>("box");
        QTest::addColumn<QSizeF>("size");
        QTest::newRow("height overflows") << QSizeF(800, 600) << QSizeF(600, 337.5) << QSizeF(600, 450);
        QTest::newRow("width overflows") << QSizeF(800, 600) << QSizeF(300, 600) << QSizeF(800, 600);
        QTest::newRow("same proportions") << QSizeF(640, 1136) << QSizeF(320, 568) << QSizeF(320, 568);
        // Matching the width gives a height of 2.5, rounded up to 3.
        QTest::newRow("rounded half up") << QSizeF(4, 1) << QSizeF(10, 1) << QSizeF(10, 3);
        // Matching the width gives 3.33, rounded to 3, which equals the box and must count as
        // covering it. Treating equality as too low would switch to matching the height and give
        // 9x3, narrower than the box.
        QTest::newRow("box height equal to the rounded height") << QSizeF(3, 1) << QSizeF(10, 3) << QSizeF(10, 3);
    }

    void deviceOptions()
    {
        QFETCH(QSizeF, source);
        QFETCH(QSizeF, box);
        QFETCH(QSizeF, size);
        QCOMPARE(FormatUtil::deviceOptions(source.width(), source.height(), box.width(), box.height()), size);
    }

    void replaceString_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("find");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<QString>("result");
        QTest::newRow("three separators removed") << "a~b~c~" << "~" << "" << "abc";
        QTest::newRow("a literal, not a pattern") << "a.b|c" << "." << "-" << "a-b|c";
        QTest::newRow("nothing to find") << "abc" << "~" << "" << "abc";
        QTest::newRow("empty find changes nothing") << "abc" << "" << "x" << "abc";
    }

    void replaceString()
    {
        QFETCH(QString, text);
        QFETCH(QString, find);
        QFETCH(QString, replacement);
        QFETCH(QString, result);
        QCOMPARE(FormatUtil::replaceString(text, find, replacement), result);
    }

    // The table holds no expected texts, since where a cut falls depends on the measured font; the
    // test derives that from the widths.
    void textLength_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qreal>("maxWidth");
        QTest::newRow("fits whole") << "Kısa" << 400.0;
        QTest::newRow("cut") << "Mühendislik Odası Eğitim Kursu Kayıtları" << 150.0;
        QTest::newRow("nothing fits") << "Uzun bir metin" << 1.0;
        QTest::newRow("empty") << "" << 100.0;
        const QString longName = QStringLiteral(
            "Yüksek Gerilim Tesislerinde İşletme Sorumluluğu ve Güvenli Çalışma Yöntemleri Üzerine Kapsamlı Eğitim");
        for (const qreal width : {60.0, 333.0, 700.0, 1400.0})
            QTest::addRow("a long course name at %d", int(width)) << longName << width;
        QTest::newRow("narrow letters") << "iiiiiiiiiiiiiiiiiiiiiiiiiiiiiilllllllllllllllll" << 90.0;
        // Each of these symbols takes two UTF-16 units, and the checks in the test step by single
        // units, so a cut may be tried between the two halves.
        QTest::newRow("a pair of surrogates at the cut") << QStringLiteral("Kurs 🎓🎓🎓🎓🎓🎓🎓🎓 Eğitim") << 120.0;
    }

    // The shown text is the longest beginning that still fits with "...", or the whole text.
    void textLength()
    {
        QFETCH(QString, text);
        QFETCH(qreal, maxWidth);
        TextLabel label;
        label.setWrap(false);
        QFont font("Open Sans");
        font.setPixelSize(28);
        label.setFont(font);
        // Measuring replaces the label's text. The result of textLength therefore has to be copied
        // into shown before the later checks measure again.
        auto widthOf = [&label](const QString& t) {
            label.setText(t);
            return label.textWidth();
        };
        // The whole text is expected only if each shorter beginning followed by "..." is narrower
        // than maxWidth; the full text's own width is not asked. For "Kısa" that means measuring
        // "...", "K...", "Kı..." and "Kıs...". An empty text runs no step and counts as fitting.
        const bool fitsWhole = [&] {
            for (int i = 0; i < text.size(); ++i)
                if (widthOf(text.left(i) + "...") >= maxWidth)
                    return false;
            return true;
        }();

        FormatUtil::textLength(&label, text, maxWidth);
        const QString shown = label.text();
        if (fitsWhole) {
            QCOMPARE(shown, text);
            return;
        }
        QVERIFY(shown.endsWith("..."));
        const QString kept = shown.chopped(3);
        QVERIFY(text.startsWith(kept));
        // When not even one letter fits, "..." stands alone and may itself be wider than maxWidth,
        // so the width checks apply only if something was kept. They then require that the kept
        // part fits and that one more unit would not.
        if (!kept.isEmpty()) {
            QVERIFY(widthOf(kept + "...") < maxWidth);
            QVERIFY(widthOf(text.left(kept.size() + 1) + "...") >= maxWidth);
        }
    }

    // The cut is found without measuring every beginning; at any width it is still the longest
    // beginning that fits with "...", measured on its own, or the whole text when every one fits.
    void textLengthAtEveryWidth()
    {
        // The second is kerned hard before "." (a beginning with "..." after it is narrower than
        // the same beginning inside the text).
        for (const QString& text : {QStringLiteral("Yangın tesisatı projelerinde sprinkler hesabı için yerel yönetmelik"),
                                    QStringLiteral("YAYVAN TAVAY YTV LTY AVY. TYPOY VAY")})
        for (const int size : {28, 47}) {
            TextLabel label;
            label.setWrap(false);
            QFont font("Open Sans");
            font.setPixelSize(size);
            label.setFont(font);
            // A second label with the same font does the measuring, so the label under test goes
            // from one textLength call to the next holding only what that function left in it.
            TextLabel probe;
            probe.setWrap(false);
            probe.setFont(font);
            const auto tooWide = [&](qsizetype length, qreal maxWidth) {
                probe.setText(text.left(length) + "...");
                return probe.textWidth() >= maxWidth;
            };
            for (qreal maxWidth = 10; maxWidth < 2200; maxWidth += 3.7) {
                // Walks up from the bare "..." to the first length that is too wide. A plain walk
                // is slow but does not assume that width grows with length, so it can serve as the
                // reference.
                qsizetype first = 0;
                while (first < text.size() && !tooWide(first, maxWidth))
                    ++first;
                // If lengths 0 to 7 fit and 8 does not, first is 8 and seven units are kept. If
                // even "..." is too wide, first is 0 and qMax keeps the length from going
                // negative. Reaching the end means the whole text stays.
                const QString expected = first < text.size() ? text.left(qMax<qsizetype>(0, first - 1)) + "..." : text;
                FormatUtil::textLength(&label, text, maxWidth);
                QCOMPARE(label.text(), expected);
            }
        }
    }

    // Labels wrap at their width; a cut to that width must still leave one line with "...".
    void textLengthCutsAWrappingLabel()
    {
        TextLabel label;
        QFont font("Open Sans");
        font.setPixelSize(28);
        label.setFont(font);
        label.setBoxWidth(200);
        label.setWrap(true);
        // The cut width equals the wrapping width, so measuring with wrapping in effect could
        // report a broken line as fitting. The result must be a single line, and the label's wrap
        // setting must be on again afterwards.
        FormatUtil::textLength(&label, "Mühendislik Odası Eğitim Kursu Kayıtları", 200);
        QVERIFY(label.text().endsWith("..."));
        QCOMPARE(label.lineCount(), 1);
        QVERIFY(label.wrap());
    }

    void textLengthOfNothingFitting() {
        TextLabel label;
        label.setWrap(false);
        // Half a pixel is too narrow even for the dots, yet they are still shown rather than an
        // empty label.
        FormatUtil::textLength(&label, "Uzun", 0.5);
        QCOMPARE(label.text(), QStringLiteral("..."));
    }

    void fontHeightFollowsTheField()
    {
        NativeTextField small, large, bold;
        QFont font("Open Sans");
        font.setPixelSize(20);
        small.setFont(font);
        font.setPixelSize(40);
        large.setFont(font);
        font.setBold(true);
        bold.setFont(font);
        const qreal h20 = FormatUtil::getTotalFontHeight(&small);
        const qreal h40 = FormatUtil::getTotalFontHeight(&large);
        // The bounds are loose because a line's height comes from the font's metrics, not straight
        // from its pixel size. Doubling the size should about double the height: if h20 were 27,
        // h40 would have to lie between 48.6 and 59.4.
        QVERIFY(h20 > 15 && h20 < 40);
        QVERIFY(h40 > 1.8 * h20 && h40 < 2.2 * h20);
        QVERIFY(FormatUtil::getTotalFontHeight(&bold) > 0);
        // A missing field has height 0.
        QCOMPARE(FormatUtil::getTotalFontHeight(nullptr), 0.0);
    }

    void profileDepthAndTint()
    {
        DisplayObject container;
        auto* a = new DisplayObject("a");
        auto* b = new DisplayObject("b");
        container.addChild(a);
        container.addChild(b);
        // The child a was added first; the call must move it to the end of the list without adding
        // it a second time, which the size check below confirms.
        FormatUtil::profileDepth(&container, a);
        QCOMPARE(container.children().last(), a);
        FormatUtil::profileDepth(&container, nullptr);   // ignored
        QCOMPARE(container.children().size(), 2);

        Asset icon("backIcon");
        FormatUtil::movieClipColorChange(&icon, QColor(0x024899));
        // The tint is optional, so the comparison also fails if none was set. QColor built from a
        // plain RGB number is opaque.
        QCOMPARE(icon.tint(), std::optional<QColor>(QColor(0x024899)));
        FormatUtil::movieClipColorChange(nullptr, Qt::red);
    }
};

// Supplies main() with the application object that fonts and text measuring need. The .moc include
// after it is required because a class with Q_OBJECT is defined in a .cpp file.
QTEST_MAIN(TestFormatUtil)
#include "test_format_util.moc"
