// The forgotten-password page on the whole shell: what it draws, its e-mail check and what it
// posts. Its replies, with dialogs and without, back and reopening are in test_forms with the
// other forms'.
#include "platform/display/Snapshot.h"
#include "platform/display/TextLabel.h"
#include "screens/Forgot.h"
#include "support/FormTest.h"
#include "utils/FormField.h"
#include <QtTest>

namespace {
struct App : FormTest {
    App() : FormTest(Form::Forgot) {}

    NativeTextField* input() const { return page->userField()->field(); }

    // Default member initialisers run after the ScreenTest base and before the constructor body,
    // so the page has to exist as soon as the shell is built, not only once ForgotStart has been
    // sent.
    Forgot* page = screen<Forgot>(QStringLiteral("Forgot"));
};
}  // namespace

class TestForgot : public QObject {
    Q_OBJECT
private slots:
    void opensEmpty();
    void emailCheck_data();
    void emailCheck();
    void postsAsTyped();
};

void TestForgot::opensEmpty()
{
    App app;
    QVERIFY(app.page->isVisible());
    QVERIFY(app.input()->isVisible());
    QCOMPARE(app.page->userField()->placeholder()->name(), QString("user_txt"));
    QVERIFY(!Snapshot::save(*app.main->stage(), "forgot").isEmpty());
}

void TestForgot::emailCheck_data()
{
    QTest::addColumn<QString>("email");
    QTest::newRow("empty") << "";
    QTest::newRow("no at sign") << "ali.ornek.com";
    QTest::newRow("capitals") << "ALI@ORNEK.COM";
}

void TestForgot::emailCheck()
{
    QFETCH(QString, email);
    App app;
    app.send({email});
    app.checkTurnedBack("Lütfen E-Posta adresinizi doğru girdiğinizden emin olunuz.");
}

void TestForgot::postsAsTyped()
{
    App app;
    app.platform.service.hold("forgot");
    app.send({" ali@ornek.com"});
    const QList<QPair<QString, QString>> expected = {{"do", "forgot"}, {"email", " ali@ornek.com"}};
    QCOMPARE(app.platform.service.count("forgot"), 1);
    QCOMPARE(app.platform.service.last("forgot").pairs, expected);
}

QTEST_MAIN(TestForgot)
#include "test_forgot.moc"
