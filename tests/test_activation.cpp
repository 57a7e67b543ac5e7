// The activation-mail page on the whole shell: what it draws, its checks in their order, what it
// takes and what it posts. Its replies, with dialogs and without, back and reopening are in
// test_forms with the other forms'.
#include "platform/display/Snapshot.h"
#include "platform/display/TextLabel.h"
#include "screens/ActivationCode.h"
#include "support/FormTest.h"
#include "utils/FormField.h"
#include <QtTest>

namespace {
struct App : FormTest {
    App() : FormTest(Form::Activation) {}

    NativeTextField* sicil() const { return page->sicilField()->field(); }
    NativeTextField* posta() const { return page->postaField()->field(); }

    // Looked up after the base constructor has run, so the shell exists by then. The cast is
    // unchecked: type and name must match.
    ActivationCode* page = screen<ActivationCode>(QStringLiteral("ActivationCode"));
};
}  // namespace

class TestActivation : public QObject {
    Q_OBJECT
private slots:
    void opensEmpty();
    void checksInTheirOrder_data();
    void checksInTheirOrder();
    void identityAcceptsLettersAndDigits();
    void postsAsTyped();
};

void TestActivation::opensEmpty()
{
    App app;
    QVERIFY(app.page->isVisible());
    QVERIFY(app.inputsShown());
    QCOMPARE(app.page->sicilField()->placeholder()->name(), QString("sicil_txt"));
    QCOMPARE(app.page->postaField()->placeholder()->name(), QString("posta_txt"));
    // Only asks that something was saved; the picture is not compared with another.
    QVERIFY(!Snapshot::save(*app.main->stage(), "activation").isEmpty());
}

void TestActivation::checksInTheirOrder_data()
{
    QTest::addColumn<QString>("identity");
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("message");

    const QString identityMessage = "Lütfen TC Kimlik numaranızı giriniz.";
    const QString emailMessage = "Lütfen E-Posta adresinizi doğru girdiğinizden emin olunuz.";
    // Both values fail here, so the expected message shows which check comes first.
    QTest::newRow("both wrong: only the identity message") << "" << "not-an-address" << identityMessage;
    QTest::newRow("identity empty") << "" << "ali@ornek.com" << identityMessage;
    QTest::newRow("e-mail empty") << "12345678901" << "" << emailMessage;
    // Differs only in case from the address postsAsTyped gets through.
    QTest::newRow("e-mail in capitals") << "12345678901" << "ALI@ORNEK.COM" << emailMessage;
}

void TestActivation::checksInTheirOrder()
{
    QFETCH(QString, identity);
    QFETCH(QString, email);
    QFETCH(QString, message);

    App app;
    app.send({identity, email});
    app.checkTurnedBack(message);
}

void TestActivation::identityAcceptsLettersAndDigits()
{
    App app;
    // 70 characters are typed. The hyphen and the space are dropped without using up room: the 8
    // kept from "AB12cd-34 " and 42 of the nines make 50.
    app.sicil()->typeText("AB12cd-34 " + QString(60, '9'));
    QCOMPARE(app.sicil()->text().size(), 50);
    QVERIFY(app.sicil()->text().startsWith("AB12cd34999"));
    app.posta()->typeText(QString(70, 'x'));
    QCOMPARE(app.posta()->text().size(), 50);
}

void TestActivation::postsAsTyped()
{
    App app;
    app.platform.service.hold("sendackey");
    // "AB123" gets through, so the identity check asks for neither digits alone nor eleven
    // characters. The spaces round the address must not fail the e-mail check either.
    app.send({"AB123", "  ali@ornek.com "});

    QCOMPARE(app.platform.service.count("sendackey"), 1);
    // The lists are compared in order and in full, so an extra, missing or moved field fails. The
    // two leading spaces and the trailing one must arrive untrimmed.
    const QList<QPair<QString, QString>> expected = {
        {"do", "sendackey"}, {"identid", "AB123"}, {"email", "  ali@ornek.com "}};
    QCOMPARE(app.platform.service.last("sendackey").pairs, expected);
}

QTEST_MAIN(TestActivation)
#include "test_activation.moc"
