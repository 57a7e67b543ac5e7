// The sign-up form on the whole shell: its checks in their order, what it posts, the agreement
// overlay and its tick, the e-mail notice and what a tap does while it folds away, the eye icons,
// and what the page draws. Its replies, with dialogs and without, back and reopening are in
// test_forms with the other forms'.
#include "data/User_db.h"
#include "component/ScrollList/ScrollList.h"
#include "objects/Checkbox.h"
#include "platform/display/Asset.h"
#include "platform/display/Snapshot.h"
#include "platform/display/Stage.h"
#include "platform/display/TextLabel.h"
#include "screens/Agreement.h"
#include "screens/Login.h"
#include "screens/Register.h"
#include "settings/ColorSettings.h"
#include "settings/GeneralSettings.h"
#include "support/FormTest.h"
#include "support/Tap.h"
#include "utils/FormField.h"
#include "utils/FormatUtil.h"
#include <QGraphicsView>
#include <QtTest>

namespace {
// Within one step a channel of the colour.
bool near(QRgb pixel, const QColor& colour)
{
    // Blended and scaled drawing can round a channel up or down, so one step is allowed. The alpha
    // value is not compared.
    return qAbs(qRed(pixel) - colour.red()) <= 1 && qAbs(qGreen(pixel) - colour.green()) <= 1
        && qAbs(qBlue(pixel) - colour.blue()) <= 1;
}

// Gives the place in stage coordinates. These serve as pixel coordinates of a rendered picture
// too, since the picture has the size of the screen.
QRectF onStage(const DisplayObject* element) { return element->mapRectToScene(element->contentBounds()); }

// How many pixels of the picture inside that stage rectangle are (or are not) of the colour.
int pixelsOf(const QImage& image, const QRectF& area, const QColor& colour, bool of = true)
{
    int count = 0;
    // The area is widened to whole pixels and cut to the picture, so that image.pixel() is not
    // asked for a point outside it. An area wholly outside gives 0.
    const QRect r = area.toAlignedRect().intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            count += near(image.pixel(x, y), colour) == of ? 1 : 0;
    // With "of" false the function counts the pixels that differ from the colour. The snapshot
    // test uses that to see that something was drawn on white.
    return count;
}

// The app started with no member stored, the sign-up form opened from the login screen.
struct App : FormTest {
    explicit App(const QSize& screen = QSize(640, 1136))
        : FormTest(Form::Register, [screen](TestPlatform& p) { p.device.screen = screen; })
    {
    }

    void fill(const QString& tc, const QString& email, const QString& password, bool tick)
    {
        // Text goes in as typing, so the fields' own limits and filters apply and earlier text is
        // kept. The tick is a real tap and toggles, so calling this twice with it set would clear
        // the box again.
        form->tcField()->field()->typeText(tc);
        form->postaField()->field()->typeText(email);
        form->parolaField()->field()->typeText(password);
        if (tick)
            QVERIFY(Tap::on(QStringLiteral("check_mc")));
    }

    // Gives the field the focus the way a finger does, in a window that is really active.
    static bool focus(NativeTextField* field)
    {
        // Qt gives keyboard focus only inside an active window, so the view is shown and activated
        // first. If it does not become active the function returns false and the caller's QVERIFY
        // reports it.
        QGraphicsView* view = Stage::current()->view();
        view->show();
        view->activateWindow();
        if (!QTest::qWaitForWindowActive(view))
            return false;
        field->assignFocus();
        // The focus may arrive later through the event loop, so this waits for it, for at most one
        // second.
        return QTest::qWaitFor([field] { return field->hasFocus(); }, 1000);
    }

    // A finger's tap through the window at the centre of the element: unlike a tap given to the
    // stage, it passes the widget system, where a focused field loses the focus.
    static bool tapThroughTheWindow(const QString& name)
    {
        const DisplayObject* element = Stage::current()->findVisible(name);
        if (!element)
            return false;
        QGraphicsView* view = Stage::current()->view();
        // The point is worked out once, before the press. The release uses it again even if the
        // press has made the element move away, just as a finger stays where it is.
        const QPoint at = view->mapFromScene(Tap::centreOf(element));
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at);
        return true;
    }

    // True for either icon; which of the two is shown depends on whether the password is masked.
    bool eyeShown() const { return form->showPassIcon->isVisible() || form->showPassFillIcon->isVisible(); }

    // These two are looked up after the ScreenTest constructor has built the app and before the
    // body of App's own constructor runs, so the helpers can rely on them.
    Register* form = screen<Register>(QStringLiteral("Register"));
    Agreement* agreement = screen<Agreement>(QStringLiteral("Agreement"));
};
}  // namespace

class TestRegister : public QObject {
    Q_OBJECT
private slots:
    void opensEmptyAndReportsItsView();
    void checksInTheirOrder_data();
    void checksInTheirOrder();
    void typingLimits();
    void fieldsSitOverTheirBoxes();
    void postsTheFieldsInOrder_data();
    void postsTheFieldsInOrder();
    void successEmptiesTheLoginIdentity();
    void agreementTicksTheBox();
    void agreementOpensAtItsStart();
    void agreementText();
    void tickingDirectlyToggles();
    void emailNoticeMovesWhatLiesBelow();
    void firstTapWhileTheNoticeFolds_data();
    void firstTapWhileTheNoticeFolds();
    void eyeIcons();
    void eyeIconsOnlyWithTheirField_data();
    void eyeIconsOnlyWithTheirField();
    void reopeningResetsTheForm();
    void snapshots_data();
    void snapshots();
};

void TestRegister::opensEmptyAndReportsItsView()
{
    App app;
    QVERIFY(app.form->isVisible());
    QVERIFY(!app.screen("Login")->isVisible());
    QVERIFY(app.inputsShown());
    QVERIFY(!app.form->checkbox()->check);
    QVERIFY(app.form->parolaField()->field()->displayAsPassword());
    QVERIFY(app.form->tcField()->placeholder()->isVisible());
    QVERIFY(!app.form->showPassIcon->isVisible());
    QVERIFY(!app.form->showPassFillIcon->isVisible());
    QVERIFY(!app.form->uyari_mc->isVisible());
    QCOMPARE(app.platform.analytics.screenViews.count("Kayit Ol"), 1);
}

void TestRegister::checksInTheirOrder_data()
{
    QTest::addColumn<QString>("tc");
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("tick");
    QTest::addColumn<QString>("message");

    const QString tcMessage = "Lütfen TC Kimlik numaranızı giriniz.";
    const QString emailMessage = "Lütfen E-Posta adresinizi doğru girdiğinizden emin olunuz.";
    const QString lengthMessage = "Lütfen en az 4 karakterli bir parola belirleyiniz.";
    const QString agreementMessage = "Kullanıcı sözleşmesini onaylamadan kayıt olamazsınız.";
    // The checks run in the order identity number, e-mail, password, agreement, and the first that
    // fails ends the run. Here all four would fail, and only the message for the identity number
    // may come.
    QTest::newRow("everything empty, box unticked") << "" << "" << "" << false << tcMessage;
    QTest::newRow("identity empty, rest fine") << "" << "ali@ornek.com" << "abcd" << true << tcMessage;
    QTest::newRow("e-mail empty") << "12345678901" << "" << "" << false << emailMessage;
    // Only the capitals are wrong in this row, so the check must tell upper from lower case.
    QTest::newRow("e-mail in capitals") << "12345678901" << "ALI@ORNEK.COM" << "abcd" << true << emailMessage;
    // From here on the identity number is a single digit. It passes, as the check wants it filled
    // and not complete.
    QTest::newRow("e-mail without domain") << "1" << "ali@" << "abcd" << true << emailMessage;
    // The pair of 3 and 4 characters marks the limit: the first is refused for its length, the
    // second gets as far as the agreement.
    QTest::newRow("password of 3") << "1" << "ali@ornek.com" << "abc" << true << lengthMessage;
    QTest::newRow("password of 4, box unticked") << "1" << "ali@ornek.com" << "abcd" << false << agreementMessage;
}

void TestRegister::checksInTheirOrder()
{
    QFETCH(QString, tc);
    QFETCH(QString, email);
    QFETCH(QString, password);
    QFETCH(bool, tick);
    QFETCH(QString, message);

    App app;
    app.fill(tc, email, password, tick);
    QVERIFY(Tap::on("giris_btn"));
    QVERIFY(app.platform.settle());

    app.checkTurnedBack(message);
    QCOMPARE(app.form->tcField()->text(), tc);
}

void TestRegister::typingLimits()
{
    App app;
    NativeTextField* tc = app.form->tcField()->field();
    // Fourteen digits are typed among other signs. The letter and the dash are dropped, and only
    // the first eleven digits stay.
    tc->typeText("12a3-45678901234");
    QCOMPARE(tc->text(), QString("12345678901"));

    NativeTextField* password = app.form->parolaField()->field();
    // Only a-z, A-Z and digits: the Turkish letters, blanks and signs are dropped.
    password->typeText("şifre Çok1ğüIıöÖ_!abc");
    QCOMPARE(password->text(), QString("ifreok1Iabc"));
    // Eleven characters are in the field already. Four of the seven typed now still fit, d to g,
    // which makes the limit of 15.
    password->typeText("defghij");
    QCOMPARE(password->text(), QString("ifreok1Iabcdefg"));

    NativeTextField* email = app.form->postaField()->field();
    // Ten more than the 50 that the field accepts.
    email->typeText(QString(60, 'a'));
    QCOMPARE(email->text().size(), 50);
}

void TestRegister::fieldsSitOverTheirBoxes()
{
    App app;
    const qreal s = GeneralSettings::scaleFactor;
    // The login's identity field serves as the measure for the height, so a change of the field
    // height there is followed here without a number of its own.
    const qreal loginHeight =
        static_cast<Login*>(app.screen("Login"))->identityField()->field()->viewPort().height();
    const QList<QPair<FormField*, NativeTextField::Keyboard>> fields = {
        {app.form->tcField(), NativeTextField::Keyboard::Number},
        {app.form->postaField(), NativeTextField::Keyboard::Email},
        {app.form->parolaField(), NativeTextField::Keyboard::Default}};
    // The three fields follow one rule, and only keyboard and width differ. The loop's "form" is
    // one form field, not the screen.
    for (const auto& [form, keyboard] : fields) {
        const QRectF box = form->boxRect();
        NativeTextField* field = form->field();
        const QRectF place = field->viewPort();
        QCOMPARE(field->keyboard(), keyboard);
        QCOMPARE(field->returnKey(), NativeTextField::ReturnKey::Done);
        QCOMPARE(field->font().pixelSize(), qRound(32 * s));
        // The native field starts 10 units inside the left edge of the drawn box.
        QCOMPARE(place.x(), box.x() + 10 * s);
        // The top lies half a line above the box's middle; half as high again as the login's fields.
        QCOMPARE(place.y(), box.center().y() - FormatUtil::getTotalFontHeight(field) / 2);
        // Rounded to a whole pixel after the multiplication by 1.5: a login field of 45 pixels
        // gives 67.5 and thus 68.
        QCOMPARE(place.height(), qreal(qRound(1.5 * loginHeight)));
        // The password field leaves the eye icons free.
        QCOMPARE(place.width(), box.width() - (form == app.form->parolaField() ? 80 * s : 0));
    }
}

void TestRegister::postsTheFieldsInOrder_data()
{
    QTest::addColumn<bool>("android");
    QTest::addColumn<QString>("platformText");
    QTest::newRow("android") << true << "Android";
    QTest::newRow("not android") << false << "iOS";
}

void TestRegister::postsTheFieldsInOrder()
{
    QFETCH(bool, android);
    QFETCH(QString, platformText);

    App app;
    GeneralSettings::ANDROID = android;
    User_db::DEVICE_ID = "device-7";
    User_db::TOKEN = "token-9";
    app.platform.service.hold("register");
    // Eleven digits is the longest, a shorter number is posted as typed.
    app.fill("1234567", " ali.veli@ornek.com.tr", "Ab12", true);
    QVERIFY(Tap::on("giris_btn"));
    QVERIFY(app.platform.settle());

    QCOMPARE(app.platform.service.count("register"), 1);
    const auto request = app.platform.service.last("register");
    const QList<QPair<QString, QString>> expected = {{"do", "register"},       {"deviceid", "device-7"},
                                                     {"token", "token-9"},      {"identid", "1234567"},
                                                     {"email", " ali.veli@ornek.com.tr"}, {"pwd", "Ab12"},
                                                     {"platform", platformText}};
    QCOMPARE(request.pairs, expected);
    // The form writes nothing of what was typed into the member record.
    QCOMPARE(User_db::PASS, QString());
    QVERIFY(User_db::IDENT_ID != "1234567");
}

void TestRegister::successEmptiesTheLoginIdentity()
{
    App app;
    auto* login = static_cast<Login*>(app.screen("Login"));
    login->identityField()->field()->setText("12345678901");
    app.platform.service.reply("register", "r=s");
    app.fill("12345678901", "ali@ornek.com", "abcd", true);
    QVERIFY(Tap::on("giris_btn"));
    QVERIFY(app.platform.settle());
    QCOMPARE(login->identityField()->text(), QString("12345678901"));

    QVERIFY(app.platform.dialogs.answer("Tamam"));
    QVERIFY(app.platform.settle());
    QVERIFY(app.screen("Login")->isVisible());
    QCOMPARE(login->identityField()->text(), QString());
}

void TestRegister::agreementTicksTheBox()
{
    App app;
    app.form->tcField()->field()->typeText("123");
    QVERIFY(Tap::on("check_txt"));
    QCOMPARE(app.recorder->ids, QStringList({"AgreementStart"}));
    QVERIFY(app.agreement->isVisible());
    QVERIFY(app.form->isVisible());
    QVERIFY(app.inputsHidden());
    QCOMPARE(app.platform.analytics.screenViews.count("Agreement"), 1);

    // The backdrop takes the taps meant for the form beneath.
    QVERIFY(Tap::on("giris_btn"));
    QVERIFY(app.platform.settle());
    QVERIFY(app.platform.dialogs.shown.isEmpty());
    QCOMPARE(app.recorder->ids, QStringList({"AgreementStart"}));

    QVERIFY(Tap::on("sozlesme_btn"));
    QVERIFY(!app.agreement->isVisible());
    QVERIFY(app.inputsShown());
    QCOMPARE(app.form->tcField()->text(), QString("123"));
    QVERIFY(app.form->checkbox()->check);
    QCOMPARE(app.form->checkbox()->check_mc->frame(), 2);

    // A ticked box stays ticked.
    QVERIFY(Tap::on("check_txt"));
    QVERIFY(Tap::on("sozlesme_btn"));
    QVERIFY(app.form->checkbox()->check);
}

void TestRegister::agreementOpensAtItsStart()
{
    App app;
    QVERIFY(Tap::on("check_txt"));
    DisplayObject* holder = app.agreement->container;
    const qreal top = holder->y();
    // The text must be higher than the visible part, or the drag below could not move it and the
    // test would prove nothing.
    QVERIFY(app.agreement->contentHeight() > app.agreement->scrollList()->visibleRect().height());

    const QPointF middle(320, 600);
    Tap::drag(middle, middle - QPointF(0, 400), 10);
    // Gives the movement after the drag the time to run out, so the place compared next is a
    // resting one.
    app.platform.clock.advance(5000);
    QVERIFY(app.platform.settle());
    QVERIFY(holder->y() < top);

    QVERIFY(Tap::on("sozlesme_btn"));
    QVERIFY(Tap::on("check_txt"));
    // The overlay was closed while scrolled down. The next opening must put the text back to its
    // start and not show the place where it was left.
    QCOMPARE(app.agreement->container->y(), top);
    QCOMPARE(app.agreement->sozlesme_txt->text(), Agreement::sozlesme());
}

void TestRegister::agreementText()
{
    const QString text = Agreement::sozlesme();
    // The size pins the text against accidental changes. It counts UTF-16 units, so a Turkish
    // letter such as ş counts as one; whoever edits the text must adapt the numbers here.
    QCOMPARE(text.size(), 5617);
    const QStringList lines = text.split('\n');
    QCOMPARE(lines.size(), 42);
    // Five empty lines separate the six sections, and the loop below relies on them to find the
    // headings.
    QCOMPARE(lines.count(QString()), 5);

    // Six sections, each opening with its heading; twelve lettered rights and duties.
    QStringList headings;
    // A heading is the first line of all or a line after an empty one. A second empty line in a
    // row would be taken for a heading and fail the count.
    for (int i = 0; i < lines.size(); ++i) {
        if (i == 0 || lines.at(i - 1).isEmpty())
            headings << lines.at(i);
    }
    QCOMPARE(headings.size(), 6);
    for (int i = 0; i < 6; ++i)
        QVERIFY2(headings.at(i).startsWith(QString::number(i + 1) + ". "), qPrintable(headings.at(i)));
    int lettered = 0;
    // Only a letter from a to l with its bracket at the very start of a line counts, so a letter
    // quoted inside a sentence does not.
    for (const QString& line : lines)
        lettered += QRegularExpression("^[a-l]\\) ").match(line).hasMatch() ? 1 : 0;
    QCOMPARE(lettered, 2 + 12);
    QVERIFY(text.contains("ZUK Veskar Şubesi"));
}

void TestRegister::tickingDirectlyToggles()
{
    App app;
    QVERIFY(Tap::on("check_mc"));
    QVERIFY(app.form->checkbox()->check);
    QVERIFY(Tap::on("check_mc"));
    QVERIFY(!app.form->checkbox()->check);
    // A direct tick sends no event; in particular it does not open the agreement.
    QVERIFY(app.recorder->ids.isEmpty());
}

void TestRegister::emailNoticeMovesWhatLiesBelow()
{
    App app;
    const qreal s = GeneralSettings::scaleFactor;
    // The places are read before any field has the focus. They are the base both for the shift and
    // for the check that all is back where it was.
    const qreal parolaTop = app.form->parolaField()->box()->y();
    const qreal fieldTop = app.form->parolaField()->field()->viewPort().y();
    const qreal buttonTop = app.form->giris_btn->y();
    const qreal checkTop = app.form->checkbox()->y();
    const qreal placeholderTop = app.form->parolaField()->placeholder()->y();
    const qreal eyeTop = app.form->showPassIcon->y();
    const qreal labelTop = app.form->check_txt->y();
    // All that lies below the notice moves down by the same amount, the notice's height and 10
    // units of space.
    const qreal shift = app.form->uyari_mc->height() + 10 * s;

    QVERIFY(App::focus(app.form->postaField()->field()));
    QVERIFY(app.form->uyari_mc->isVisible());
    QCOMPARE(app.form->uyari_mc->y(), app.form->postaField()->box()->y() + 110 * s);
    QCOMPARE(app.form->parolaField()->box()->y(), parolaTop + shift);
    // The native field is placed on its own and does not follow the drawn box by itself, so both
    // have to be checked.
    QCOMPARE(app.form->parolaField()->field()->viewPort().y(), fieldTop + shift);
    QCOMPARE(app.form->giris_btn->y(), buttonTop + shift);
    QCOMPARE(app.form->checkbox()->y(), checkTop + shift);
    QCOMPARE(app.form->parolaField()->placeholder()->y(), placeholderTop + shift);
    QCOMPARE(app.form->showPassIcon->y(), eyeTop + shift);
    // The hidden icon has to move as well, or it would appear in the wrong place when the mode is
    // switched.
    QCOMPARE(app.form->showPassFillIcon->y(), eyeTop + shift);
    QCOMPARE(app.form->check_txt->y(), labelTop + shift);
    // Nothing above the notice moves.
    QCOMPARE(app.form->postaField()->box()->y(), parolaTop - app.form->postaField()->boxRect().height());
    Snapshot::save(*app.main->stage(), "register_email_notice");

    // The notice belongs to the focus of the e-mail field: as soon as another field takes the
    // focus it goes, and the old places must be met exactly.
    QVERIFY(App::focus(app.form->tcField()->field()));
    QVERIFY(!app.form->uyari_mc->isVisible());
    QCOMPARE(app.form->parolaField()->box()->y(), parolaTop);
    QCOMPARE(app.form->parolaField()->field()->viewPort().y(), fieldTop);
    QCOMPARE(app.form->giris_btn->y(), buttonTop);
    QCOMPARE(app.form->check_txt->y(), labelTop);
    QCOMPARE(app.form->showPassIcon->y(), eyeTop);

    // A tap on the password box gives its field the focus.
    QVERIFY(Tap::on("parola_bg"));
    // The drawn box is more than a background: a tap on it passes the focus on to the native
    // field, which may take a moment.
    QVERIFY(QTest::qWaitFor([&] { return app.form->parolaField()->field()->hasFocus(); }, 1000));
}

void TestRegister::firstTapWhileTheNoticeFolds_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("tickFirst");
    QTest::addColumn<int>("posted");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<QStringList>("ids");
    // The box is ticked beforehand, since the form could not be sent without it. The post is
    // counted, so a tap that worked twice would show as 2.
    QTest::newRow("the send button posts the form") << "giris_btn" << true << 1 << true << QStringList{"LoaderOn"};
    // The box starts unticked. A tap that counted twice would toggle it back, and the row would
    // fail.
    QTest::newRow("the box ticks") << "check_mc" << false << 0 << true << QStringList();
    QTest::newRow("its label opens the agreement") << "check_txt" << false << 0 << false
                                                   << QStringList{"AgreementStart"};
}

void TestRegister::firstTapWhileTheNoticeFolds()
{
    QFETCH(QString, target);
    QFETCH(bool, tickFirst);
    QFETCH(int, posted);
    QFETCH(bool, ticked);
    QFETCH(QStringList, ids);

    App app;
    // The reply stays out, so the events end with LoaderOn and no dialog comes between.
    app.platform.service.hold("register");
    app.fill("12345678901", "ali@ornek.com", "abcd", tickFirst);
    QVERIFY(App::focus(app.form->postaField()->field()));
    QVERIFY(app.form->noticeShown());
    // Read while the notice is open, for comparison with the place after the tap.
    const qreal targetTop = app.form->findByName(target)->y();

    // The press takes the focus from the e-mail field, whose notice folds away and moves the
    // target up before the finger is lifted where it was.
    QVERIFY(App::tapThroughTheWindow(target));
    QVERIFY(app.platform.settle());
    QVERIFY(!app.form->postaField()->field()->hasFocus());
    QVERIFY(!app.form->noticeShown());
    // Proves that the target did move during the tap. Without that the test would pass without
    // having met the case it is for.
    QVERIFY(app.form->findByName(target)->y() < targetTop);

    // That one tap did what the target does, and nothing else was tapped.
    QCOMPARE(app.platform.service.count("register"), posted);
    QCOMPARE(app.form->checkbox()->check, ticked);
    QCOMPARE(app.recorder->ids, ids);
    // The agreement may open only for the row that names its event; for the button and the box it
    // must stay closed.
    QCOMPARE(app.agreement->isVisible(), ids.contains("AgreementStart"));
    QVERIFY(app.platform.dialogs.shown.isEmpty());
}

void TestRegister::eyeIcons()
{
    App app;
    NativeTextField* password = app.form->parolaField()->field();
    // The first character typed brings up the icon. Of the two, the plain one stands for a masked
    // password and the filled one for a readable one.
    password->typeText("ab");
    QVERIFY(app.form->showPassIcon->isVisible());
    QVERIFY(!app.form->showPassFillIcon->isVisible());

    QVERIFY(Tap::on("showPassIcon"));
    QVERIFY(!password->displayAsPassword());
    QVERIFY(app.form->showPassFillIcon->isVisible());
    QVERIFY(!app.form->showPassIcon->isVisible());

    // Emptying the field hides both and keeps the mode.
    QTest::keyClick(password->widget(), Qt::Key_Backspace);
    QTest::keyClick(password->widget(), Qt::Key_Backspace);
    QCOMPARE(password->text(), QString());
    QVERIFY(!app.form->showPassIcon->isVisible());
    QVERIFY(!app.form->showPassFillIcon->isVisible());
    QVERIFY(!password->displayAsPassword());
    // The mode was left readable, so the next character brings back the filled icon and not the
    // plain one.
    password->typeText("c");
    QVERIFY(app.form->showPassFillIcon->isVisible());

    QVERIFY(Tap::on("showPassFillIcon"));
    QVERIFY(password->displayAsPassword());
    QVERIFY(app.form->showPassIcon->isVisible());
}

void TestRegister::eyeIconsOnlyWithTheirField_data()
{
    QTest::addColumn<bool>("inTheClear");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<bool>("fieldsBack");
    // The last column tells whether the fields are back once the reply is in: not after r=s, where
    // the form is about to close, but after a refusal.
    QTest::newRow("masked, registered") << false << "r=s" << false;
    QTest::newRow("in the clear, registered") << true << "r=s" << false;
    QTest::newRow("masked, refused") << false << "r=x" << true;
    QTest::newRow("in the clear, refused") << true << "r=x" << true;
}

void TestRegister::eyeIconsOnlyWithTheirField()
{
    QFETCH(bool, inTheClear);
    QFETCH(QString, reply);
    QFETCH(bool, fieldsBack);

    App app;
    app.platform.service.hold("register");
    app.fill("12345678901", "ali@ornek.com", "abcd", true);
    if (inTheClear)
        QVERIFY(Tap::on("showPassIcon"));
    Asset* eye = inTheClear ? app.form->showPassFillIcon : app.form->showPassIcon;
    QVERIFY(eye->isVisible());

    QVERIFY(Tap::on("giris_btn"));
    QVERIFY(app.platform.settle());
    QVERIFY(app.screen("Loader")->isVisible());
    QVERIFY(app.inputsHidden());
    QVERIFY(!app.eyeShown());

    QVERIFY(app.platform.service.release("register", reply));
    QVERIFY(app.platform.settle());
    QVERIFY(app.platform.dialogs.isOpen());
    QCOMPARE(app.inputsShown(), fieldsBack);
    // The icon comes back with its field, in the mode the field was left in.
    QCOMPARE(eye->isVisible(), fieldsBack);
    QVERIFY(!(inTheClear ? app.form->showPassIcon : app.form->showPassFillIcon)->isVisible());
    QCOMPARE(app.form->parolaField()->field()->displayAsPassword(), !inTheClear);
}

void TestRegister::reopeningResetsTheForm()
{
    // Its texts emptied as every form's are; the password masked again, no eye and the box unticked.
    App app;
    app.fill("123", "ali@ornek.com", "abcd", true);
    QVERIFY(Tap::on("showPassIcon"));
    QVERIFY(Tap::on("back_btn"));
    app.reopen();
    QVERIFY(app.form->parolaField()->field()->displayAsPassword());
    QVERIFY(!app.form->showPassIcon->isVisible());
    QVERIFY(!app.form->showPassFillIcon->isVisible());
    QVERIFY(!app.form->checkbox()->check);
}

void TestRegister::snapshots_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<bool>("notice");
    // Two screen sizes, each with and without the notice, make four rows.
    for (const QSize screen : {QSize(640, 1136), QSize(1080, 1920)}) {
        const QString size = QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height());
        QTest::newRow(qPrintable(size)) << screen << false;
        QTest::newRow(qPrintable(size + " e-mail notice")) << screen << true;
    }
}

void TestRegister::snapshots()
{
    QFETCH(QSize, screen);
    QFETCH(bool, notice);

    App app(screen);
    // Everything is filled in so that the picture has all there is to check: the ticked mark needs
    // the tick, and the eye needs a password.
    app.fill("12345678901", "ali@ornek.com", "abcd", true);
    if (notice)
        QVERIFY(App::focus(app.form->postaField()->field()));
    QCOMPARE(app.form->noticeShown(), notice);
    // The picture must have the size of the screen, as the checks below use stage coordinates as
    // pixel coordinates.
    const QImage image = app.main->stage()->render();
    QCOMPARE(image.size(), screen);
    const QString size = QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height());
    // An empty result means that the picture was not saved, which counts as a failure.
    QVERIFY(!Snapshot::save(image, QStringLiteral("register_%1%2").arg(size, notice ? "_notice" : "")).isEmpty());

    // Top to bottom, each below the last and none over another: the three boxes (the notice
    // between the e-mail and the password when shown), the box with its label, the button; all
    // on the page.
    const QRectF tc = app.form->tcField()->boxRect();
    const QRectF posta = app.form->postaField()->boxRect();
    const QRectF parola = app.form->parolaField()->boxRect();
    const QRectF warning = onStage(app.form->uyari_mc);
    const QRectF box = onStage(app.form->checkbox());
    const QRectF label = onStage(app.form->check_txt);
    const QRectF button = onStage(app.form->giris_btn);
    // The label is missing from the column because it stands beside the box and not below it; it
    // has its own checks further down.
    QList<QRectF> column = {tc, posta, parola, box, button};
    if (notice)
        column.insert(2, warning);
    // Touching is allowed, overlapping is not. On failure the message gives the index of the lower
    // one of the two.
    for (int i = 1; i < column.size(); ++i)
        QVERIFY2(column.at(i).top() >= column.at(i - 1).bottom(), qPrintable(QString::number(i)));
    QVERIFY(QRectF(QPointF(0, 0), screen).contains(button));
    QVERIFY(label.left() >= box.right());
    // The label is one line, a little longer than the column at these sizes, but on the page.
    QCOMPARE(app.form->check_txt->lineCount(), 1);
    QVERIFY(label.right() <= screen.width());
    QVERIFY(label.top() >= box.top() && label.bottom() <= box.bottom());

    // The eye lies in the password's box, clear of its field and of everything else.
    const QRectF eye = onStage(app.form->showPassIcon);
    QVERIFY(app.form->showPassIcon->isVisible());
    QVERIFY(parola.contains(eye));
    QVERIFY(!eye.intersects(app.form->parolaField()->field()->viewPort()));
    for (const QRectF& other : {tc, posta, box, label, button})
        QVERIFY(!eye.intersects(other));
    QVERIFY(!notice || !eye.intersects(warning));
    // On white, one pixel that is not white is enough to show that the icon was really drawn and
    // not merely marked visible.
    QVERIFY(pixelsOf(image, eye, Qt::white, false) > 0);

    // What was drawn there: the page white in its margins and below the button, the button in its
    // blue with its white label, the ticked box's mark, the red notice only while it is shown.
    const int margin = int(tc.left() / 2);
    for (const QRectF& row : {tc, posta, parola, box, button})
        QVERIFY(near(image.pixel(margin, int(row.center().y())), Qt::white));
    // A point half way between the button and the lower edge of the screen: for a button ending at
    // 900 on a screen of 1136 it is 900 + 118 = 1018.
    QVERIFY(near(image.pixel(screen.width() / 2, int(button.bottom() + (screen.height() - button.bottom()) / 2)),
                 Qt::white));
    // Three pixels in from the left edge, at half height, the point is inside the button but clear
    // of its label.
    QVERIFY(near(image.pixel(int(button.left()) + 3, int(button.center().y())), ColorSettings::button_blue));
    const QRectF buttonLabel = onStage(app.form->giris_btn->findByName("giris_btn_txt"));
    QVERIFY(button.contains(buttonLabel.center()));
    QVERIFY(pixelsOf(image, buttonLabel, Qt::white) > 0);
    // The middle third of the box in both directions, clear of its border. For a box of 60 it runs
    // from 20 to 40.
    const QRectF mark = QRectF(box.center() - QPointF(box.width() / 6, box.height() / 6),
                               QSizeF(box.width() / 3, box.height() / 3));
    QVERIFY(pixelsOf(image, mark, Qt::white, false) > 0);
    // The notice keeps a place even while it is hidden, so the same point serves both cases: red
    // when it is shown, white when it is not.
    const QPoint warningInside(int(warning.left()) + 3, int(warning.center().y()));
    QCOMPARE(near(image.pixel(warningInside), ColorSettings::button_red), notice);
    if (!notice)
        QVERIFY(near(image.pixel(warningInside), Qt::white));

    // The agreement over the form: the white page darkened at the screen's edge, its own button in
    // blue.
    QVERIFY(Tap::on("check_txt"));
    const QImage over = app.main->stage()->render();
    QVERIFY(!Snapshot::save(over, QStringLiteral("agreement_%1").arg(size)).isEmpty());
    QVERIFY(app.agreement->isVisible());
    const QRgb dimmed = over.pixel(2, int(tc.center().y()));
    // White darkened evenly stays grey, so the three channels must be equal. Being below 128 shows
    // that more than half of the light is taken away.
    QVERIFY(qRed(dimmed) < 128 && qRed(dimmed) == qGreen(dimmed) && qGreen(dimmed) == qBlue(dimmed));
    // Looked up on the stage and not in the form, since the button belongs to the overlay.
    const QRectF agreementButton = onStage(Stage::current()->findVisible("sozlesme_btn"));
    QVERIFY(near(over.pixel(int(agreementButton.left()) + 3, int(agreementButton.center().y())),
                 ColorSettings::button_blue));
}

// As the class is declared in this file, its generated meta-object code is included after it.
QTEST_MAIN(TestRegister)
#include "test_register.moc"
