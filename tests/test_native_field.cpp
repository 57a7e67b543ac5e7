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
    for (const QChar c : text) {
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
};

void TestNativeField::limits_data()
{
    QTest::addColumn<QString>("restrict");
    QTest::addColumn<int>("maxChars");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");

    QTest::newRow("digits only, twelve at most") << "0-9" << 12 << "12ab345678901234" << "123456789012";
    QTest::newRow("letters and digits, no Turkish letters") << "a-zA-Z0-9" << 15 << "abçğıöşüXYZ 9!" << "abXYZ9";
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
        QVERIFY(changes > 0);
    }
}

void TestNativeField::pasteIntoMultilineKeepsTheLimit()
{
    Stage stage(QSize(640, 1136));
    stage.show();
    NativeTextField field(true);
    field.setMaxChars(10);
    auto* area = qobject_cast<QPlainTextEdit*>(field.widget());
    QVERIFY(area);
    QApplication::clipboard()->setText(QStringLiteral("Merhaba dünya, uzun bir mesaj"));
    area->setFocus();
    area->paste();
    QCOMPARE(field.text(), QStringLiteral("Merhaba dü"));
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
    QCOMPARE(edit->geometry().width(), 600);
    field.setDisplayAsPassword(false);
    QCOMPARE(edit->echoMode(), QLineEdit::Normal);

    // Hidden with its screen, it comes back with what was typed.
    field.typeText(QStringLiteral("abc"));
    field.setVisible(false);
    QVERIFY(!edit->isVisible());
    field.setVisible(true);
    QVERIFY(edit->isVisible());
    QCOMPARE(field.text(), QStringLiteral("abc"));
}

QTEST_MAIN(TestNativeField)
#include "test_native_field.moc"
