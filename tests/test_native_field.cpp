#include "platform/display/NativeTextField.h"
#include "platform/display/Stage.h"
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>

// The native fields' limits hold for whatever reaches them: keys typed into the real widget,
// pasted text, and the typing helper tests use. A short record of what a member may type is
// what the service gets, so a limit that leaks is a wrong request.
namespace {
// Key presses as a keyboard sends them, one character each, Turkish letters included.
void typeKeys(QWidget* widget, const QString& text)
{
    // Goes by UTF-16 code unit, so a character outside the basic plane would arrive as two
    // separate halves; the texts passed in here have none.
    for (const QChar c : text) {
        // The key code is 0 because the widgets insert the event's text, not its code. sendEvent
        // delivers at once, so the events can live on the stack and the text is complete when the
        // helper returns.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}
}  // namespace

class TestNativeField : public QObject {
    Q_OBJECT
private slots:
    void limits_data();
    void limits();
    void pasteIntoMultilineKeepsTheLimit();
    void maskingAndPlacement();
    void keyboardHints_data();
    void keyboardHints();
    void limitKeepsWholeCharacters();
    void filteredTypingKeepsTheCursor();
    void renderedWithTheStage();
    void firstLineMiddle();
};

void TestNativeField::limits_data()
{
    QTest::addColumn<QString>("restrict");
    QTest::addColumn<int>("maxChars");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");

    // The filter comes before the count: without its letters the input has 14 digits, of which the
    // first twelve stay. Counting first would use up two places on "ab".
    QTest::newRow("digits only, twelve at most") << "0-9" << 12 << "12ab345678901234" << "123456789012";
    // The ranges cover plain ASCII letters only, so ç, ğ, ı, ö, ş and ü go, as do the space and
    // the "!". Six characters remain, well under the limit of 15.
    QTest::newRow("letters and digits, no Turkish letters") << "a-zA-Z0-9" << 15 << "abçğıöşüXYZ 9!" << "abXYZ9";
    // An empty restrict filters nothing, and the trailing space has to survive: the field does not
    // trim.
    QTest::newRow("any character, fifty at most") << "" << 50 << "ayşe.demir@example.org " << "ayşe.demir@example.org ";
    QTest::newRow("limit cuts a long paste") << "" << 5 << "abcdefgh" << "abcde";
}

void TestNativeField::limits()
{
    QFETCH(QString, restrict);
    QFETCH(int, maxChars);
    QFETCH(QString, typed);
    QFETCH(QString, kept);

    Stage stage(QSize(640, 1136));
    stage.show();
    // Both ways in must end with the same text. Each pass has a field of its own, so neither the
    // text nor the change count carries over.
    for (const bool throughKeys : {false, true}) {
        NativeTextField field;
        field.setRestrict(restrict);
        field.setMaxChars(maxChars);
        field.setViewPort(QRectF(10, 10, 400, 60));
        int changes = 0;
        field.onChange = [&] { ++changes; };
        if (throughKeys) {
            auto* edit = qobject_cast<QLineEdit*>(field.widget());
            QVERIFY(edit);
            edit->setFocus();
            typeKeys(edit, typed);
        } else {
            field.typeText(typed);
        }
        QCOMPARE(field.text(), kept);
        // Only "at least once" is asked, since the number of calls may differ between single keys
        // and one typeText.
        QVERIFY(changes > 0);
    }
}

void TestNativeField::pasteIntoMultilineKeepsTheLimit()
{
    Stage stage(QSize(640, 1136));
    stage.show();
    NativeTextField field(true);
    field.setMaxChars(10);
    // QPlainTextEdit has no maximum length of its own, unlike QLineEdit, so here the limit rests
    // entirely on the field's own handling.
    auto* area = qobject_cast<QPlainTextEdit*>(field.widget());
    QVERIFY(area);
    QApplication::clipboard()->setText(QStringLiteral("Merhaba dünya, uzun bir mesaj"));
    area->setFocus();
    area->paste();
    // "Merhaba" and the space take eight places, so two letters of the next word still fit.
    QCOMPARE(field.text(), QStringLiteral("Merhaba dü"));
    // The field is full now, so three more keys must change nothing.
    typeKeys(area, QStringLiteral("xyz"));
    QCOMPARE(field.text().size(), 10);
}

void TestNativeField::maskingAndPlacement()
{
    Stage stage(QSize(1080, 1920));
    stage.show();
    NativeTextField field;
    field.setDisplayAsPassword(true);
    field.setViewPort(QRectF(120.5, 300, 600, 80));
    auto* edit = qobject_cast<QLineEdit*>(field.widget());
    QCOMPARE(edit->echoMode(), QLineEdit::Password);
    QVERIFY(edit->inputMethodHints() & Qt::ImhHiddenText);
    QCOMPARE(edit->geometry().top(), 300);
    // The left edge of 120.5 has no exact whole-number place, so only the top and the width are
    // compared.
    QCOMPARE(edit->geometry().width(), 600);
    field.setDisplayAsPassword(false);
    QCOMPARE(edit->echoMode(), QLineEdit::Normal);

    // Hidden with its screen, it comes back with what was typed.
    field.typeText(QStringLiteral("abc"));
    field.setVisible(false);
    QVERIFY(!edit->isVisible());
    field.setVisible(true);
    // A widget counts as visible only when its ancestors are shown too, which is why the stage is
    // shown at the start.
    QVERIFY(edit->isVisible());
    QCOMPARE(field.text(), QStringLiteral("abc"));
}

void TestNativeField::keyboardHints_data()
{
    // The enums travel as ints, which Qt Test can store without registering the types, and are
    // cast back in the test.
    QTest::addColumn<int>("keyboard");
    QTest::addColumn<bool>("masked");
    QTest::addColumn<bool>("autoCorrect");
    QTest::addColumn<int>("returnKey");
    QTest::addColumn<int>("hints");
    QTest::addColumn<int>("enterKey");
    QTest::newRow("identity number") << int(NativeTextField::Keyboard::Number) << false << true
                                     << int(NativeTextField::ReturnKey::Done) << int(Qt::ImhDigitsOnly)
                                     << int(Qt::EnterKeyDone);
    QTest::newRow("measured value") << int(NativeTextField::Keyboard::NumbersAndPunctuation) << false << true
                                    << int(NativeTextField::ReturnKey::Done) << int(Qt::ImhFormattedNumbersOnly)
                                    << int(Qt::EnterKeyDone);
    QTest::newRow("e-mail") << int(NativeTextField::Keyboard::Email) << false << true
                            << int(NativeTextField::ReturnKey::Next) << int(Qt::ImhEmailCharactersOnly)
                            << int(Qt::EnterKeyNext);
    // Auto-correction is on in this row, so the ban on predictive text has to come from the
    // masking alone.
    QTest::newRow("password") << int(NativeTextField::Keyboard::Default) << true << true
                              << int(NativeTextField::ReturnKey::Go)
                              << int(Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText)
                              << int(Qt::EnterKeyGo);
    QTest::newRow("no auto-correction survives the keyboard kind")
        << int(NativeTextField::Keyboard::Email) << false << false << int(NativeTextField::ReturnKey::Send)
        << int(Qt::ImhEmailCharactersOnly | Qt::ImhNoPredictiveText) << int(Qt::EnterKeySend);
}

void TestNativeField::keyboardHints()
{
    QFETCH(int, keyboard);
    QFETCH(bool, masked);
    QFETCH(bool, autoCorrect);
    QFETCH(int, returnKey);
    QFETCH(int, hints);
    QFETCH(int, enterKey);
    Stage stage(QSize(640, 1136));
    for (const bool multiline : {false, true}) {
        NativeTextField field(multiline);
        // Screens set these in any order; the last one must not undo the others.
        field.setAutoCorrect(autoCorrect);
        field.setReturnKey(NativeTextField::ReturnKey(returnKey));
        field.setDisplayAsPassword(masked);
        field.setKeyboard(NativeTextField::Keyboard(keyboard));
        // Compares the complete set of flags: a hint left over from another setter fails just as a
        // lost one does.
        QCOMPARE(int(field.widget()->inputMethodHints()), hints);
        QCOMPARE(field.widget()->inputMethodQuery(Qt::ImEnterKeyType).toInt(), enterKey);
    }
}

void TestNativeField::limitKeepsWholeCharacters()
{
    Stage stage(QSize(640, 1136));
    NativeTextField field(true);
    field.setMaxChars(6);
    // "Selam" and a smiling face, which takes two code units: one unit of room is not enough.
    field.typeText(QStringLiteral("Selam") + QString::fromUcs4(U"\U0001F600") + QStringLiteral("!"));
    QCOMPARE(field.text(), QStringLiteral("Selam"));
    // Emptied first, since the old text would count towards the new limit: 5 + 2 = 7 fits exactly
    // and leaves no room for the "!".
    field.setText(QString());
    field.setMaxChars(7);
    field.typeText(QStringLiteral("Selam") + QString::fromUcs4(U"\U0001F600") + QStringLiteral("!"));
    QCOMPARE(field.text(), QStringLiteral("Selam") + QString::fromUcs4(U"\U0001F600"));

    // Pasted into a single-line field whose own length limit would cut the face in half.
    NativeTextField line;
    line.setMaxChars(6);
    auto* edit = qobject_cast<QLineEdit*>(line.widget());
    QApplication::clipboard()->setText(QStringLiteral("Selam") + QString::fromUcs4(U"\U0001F600"));
    edit->setFocus();
    edit->paste();
    QCOMPARE(line.text(), QStringLiteral("Selam"));
}

void TestNativeField::filteredTypingKeepsTheCursor()
{
    Stage stage(QSize(640, 1136));
    stage.show();
    NativeTextField field;
    field.setRestrict(QStringLiteral("0-9"));
    field.setMaxChars(11);
    auto* edit = qobject_cast<QLineEdit*>(field.widget());
    edit->setFocus();
    typeKeys(edit, QStringLiteral("1234"));
    edit->setCursorPosition(2);
    typeKeys(edit, QStringLiteral("x9"));   // the letter is dropped, the digit lands at the cursor
    QCOMPARE(field.text(), QStringLiteral("12934"));
    // Filtering must not send the cursor to the end. After "12|34" the 9 gives "129|34", so the 5
    // typed next lands at place 3; with a lost cursor the result would be "129345".
    QCOMPARE(edit->cursorPosition(), 3);
    typeKeys(edit, QStringLiteral("5"));
    QCOMPARE(field.text(), QStringLiteral("129534"));
}

void TestNativeField::renderedWithTheStage()
{
    // What the member typed shows in the stage's picture, over the drawn display, and goes with
    // the field when it is hidden.
    Stage stage(QSize(640, 1136));
    stage.show();
    NativeTextField field;
    QFont font(QStringLiteral("Open Sans"));
    font.setPixelSize(40);
    field.setFont(font);
    field.setColor(Qt::black);
    field.setViewPort(QRectF(40, 300, 560, 80));
    field.typeText(QStringLiteral("WWWWWWWW"));
    // Counts the dark pixels inside the field's own view port, x 40 to 600 and y 300 to 380. This
    // takes one image pixel per stage unit, and a background without dark pixels there, or the
    // count after hiding could not be 0.
    auto ink = [](const QImage& image) {
        int dark = 0;
        for (int y = 300; y < 380; ++y)
            for (int x = 40; x < 600; ++x)
                dark += qGray(image.pixel(x, y)) < 100;
        return dark;
    };
    // A low threshold instead of an exact count, so that a substituted font or different smoothing
    // does not matter.
    QVERIFY(ink(stage.render()) > 200);
    field.setVisible(false);
    QCOMPARE(ink(stage.render()), 0);
}

// A many-line field told where its first line's middle goes keeps its place and size, and keeps
// that middle through a change of font; a one-line field centres its line whatever it is told.
void TestNativeField::firstLineMiddle()
{
    Stage stage(QSize(640, 1136));
    stage.show();
    QFont font(QStringLiteral("Open Sans"));
    font.setPixelSize(32);
    NativeTextField area(true);
    area.setFont(font);
    area.setViewPort(QRectF(20, 400, 600, 275));
    const qreal natural = area.firstLineMiddle();
    QVERIFY(natural > 0 && natural < 40);
    area.setFirstLineMiddle(41.5);
    QVERIFY(qAbs(area.firstLineMiddle() - 41.5) <= 0.5);
    QCOMPARE(area.widget()->geometry(), QRect(20, 400, 600, 275));
    font.setPixelSize(54);
    area.setFont(font);
    QVERIFY(qAbs(area.firstLineMiddle() - 41.5) <= 0.5);
    // Above its natural place the text stays at the field's top.
    area.setFirstLineMiddle(2);
    font.setPixelSize(32);
    area.setFont(font);
    QVERIFY(qAbs(area.firstLineMiddle() - natural) <= 0.5);

    NativeTextField line;
    line.setFont(font);
    line.setViewPort(QRectF(20, 100, 600, 83));
    line.setFirstLineMiddle(10);
    QCOMPARE(line.firstLineMiddle(), 41.5);
    QCOMPARE(line.widget()->geometry(), QRect(20, 100, 600, 83));
}

QTEST_MAIN(TestNativeField)
#include "test_native_field.moc"
