// The account page on the whole shell: the profile rows, the update request's label through its
// states, the yes/no answers read by their labels, logout, and the way to the password change.
#include "data/User_db.h"
#include "platform/display/Snapshot.h"
#include "platform/display/Stage.h"
#include "platform/display/TextLabel.h"
#include "screens/Hesabim.h"
#include "settings/ColorSettings.h"
#include "settings/GeneralSettings.h"
#include "support/ScreenTest.h"
#include "support/Tap.h"
#include <QtTest>

namespace {
const QString UPDATE_QUESTION = QStringLiteral(
    "Profil bilgilerinizin güncel olmadığını düşünüyorsanız, bize güncelleme isteği gönderebilirsiniz. Şube "
    "yetkililerimiz talebiniz doğrultusunda sizinle iletişim kuracaktır.");
const QString SEND = QStringLiteral("Güncelleme İsteği Gönder");
const QString LOGOUT = QStringLiteral("Oturumu Kapat");
// The update label's colour when no request can be made; the offer and the sending state are drawn
// in the blue of the colour settings.
const QColor GREY(0x99, 0x99, 0x99);
const QColor UNDERLINE(0xB8, 0xBB, 0xBC);
// Has to wrap to exactly three lines at both screen sizes tried below, which
// offerStaysBelowTheAddress() checks.
const QString THREE_LINES =
    QStringLiteral("Atatürk Bulvarı Mühendisler Sitesi B Blok Kat 4 Daire 12 Cumhuriyet Mahallesi Merkez Veskar");

// Within one step a channel: finds a colour drawn in full, and never takes the blended edge of
// grey text (equal channels) for the underline's grey.
bool near(QRgb pixel, const QColor& colour)
{
    // The underline's channels are 184, 187 and 188. A grey with equal channels would have to lie
    // in 183 to 185 for red and in 187 to 189 for blue at once, so it cannot match.
    return qAbs(qRed(pixel) - colour.red()) <= 1 && qAbs(qGreen(pixel) - colour.green()) <= 1
        && qAbs(qBlue(pixel) - colour.blue()) <= 1;
}

// The drawn area in stage pixels, the coordinates in which checkPicture() reads the rendered
// image.
QRectF onStage(const DisplayObject* element) { return element->mapRectToScene(element->contentBounds()); }

// A logged-in member on the home page; the account page is opened from it.
struct App : ScreenTest {
    explicit App(bool withProfile = true, const QSize& screen = QSize(640, 1136))
        : ScreenTest(Device::Desktop, QString(), [screen](TestPlatform& p) { p.device.screen = screen; })
    {
        record(QStringLiteral("Hesabim"));
        // Set here in the body because the base constructor resets the holders, and before open()
        // because the page reads them as it opens. PROFILE_UPDATE "0" is what makes the page offer
        // the request.
        if (withProfile) {
            User_db::NAME = QStringLiteral("Mehmet Yılmaz");
            User_db::SICIL_NO = QStringLiteral("48217");
            User_db::TELEFON = QStringLiteral("0532 000 00 00");
            User_db::E_POSTA = QStringLiteral("mehmet.yilmaz@example.org");
            User_db::KAN_GRUBU = QStringLiteral("A Rh+");
            User_db::EDUCATION = QStringLiteral("Lisans");
            User_db::ADRES = QStringLiteral("Cumhuriyet Mah. Demo Sok. No: 1 Veskar");
            User_db::PROFILE_UPDATE = QStringLiteral("0");
            User_db::PASS = QStringLiteral("demo1234");
        }
        // Switches the profile refresh off as well, so the values above stay as set and are not
        // asked of the service.
        logInMember();
        open();
    }

    // Also used while the page is already open: opening it again makes it read the holders anew,
    // which is how tests show a changed value.
    void open() { navigate(QStringLiteral("AnaSayfa"), QStringLiteral("MenuHesabim_Start")); }

    // The offer stands when text, colour and button agree; the label alone stays on the page in
    // the other states too.
    bool offered() const
    {
        return page->guncelle_txt->text() == Hesabim::UPDATE_OFFER
            && page->guncelle_txt->color() == ColorSettings::text_blue && page->guncelle_btn->isVisible();
    }

    void askForUpdate(const QString& answer)
    {
        // The tap is not followed by settle(): the question has to be open as soon as the finger
        // lifts.
        QVERIFY(Tap::on(QStringLiteral("guncelle_btn")));
        QVERIFY(platform.dialogs.isOpen());
        QCOMPARE(platform.dialogs.current().kind, QString("confirm"));
        QCOMPARE(platform.dialogs.current().title, QString("Uyarı"));
        QCOMPARE(platform.dialogs.current().message, UPDATE_QUESTION);
        QCOMPARE(platform.dialogs.current().buttons, QStringList({SEND, "Vazgeç"}));
        // Runs the page's callback before it returns; the settle() after it then carries out
        // whatever request that callback sent.
        QVERIFY(platform.dialogs.answer(answer));
        QVERIFY(platform.settle());
    }

    QList<DisplayObject*> rows() const
    {
        QList<DisplayObject*> rows;
        // Follows the order of page->values, so the address row comes last.
        for (const TextLabel* value : page->values)
            rows << value->parentObject();
        return rows;
    }

    // Renders the page, keeps the picture for people to look at, and checks what was drawn: the
    // title bar, each row's grey underline along its whole bottom, and the update label in its
    // colour with no underline running through it.
    void checkPicture(const QString& name)
    {
        const QImage image = main->stage()->render();
        QVERIFY(!Snapshot::save(image, name).isEmpty());
        QVERIFY(near(image.pixel(image.width() / 2, 3), ColorSettings::navigation_bar_bg));
        for (const DisplayObject* row : rows()) {
            const QRectF r = onStage(row);
            // The line is 2 pixels high: the pixel row wholly inside it, wherever the row lands.
            const int y = int(std::ceil(r.bottom() - 2));
            // Both ends and the middle, kept inside the row: one from 10.5 to 50.5 is read at x =
            // 11, 30 and 49. For a bottom at 100.4 the line covers 98.4 to 100.4, and y is 99, the
            // pixel row that lies fully within it.
            for (const int x : {int(std::ceil(r.left())), int(r.center().x()), int(r.right()) - 1})
                QVERIFY2(near(image.pixel(x, y), UNDERLINE), qPrintable(row->name()));
            // White just above shows that the line is thin and that no text has run down onto it.
            QVERIFY2(near(image.pixel(int(r.center().x()), y - 4), Qt::white), qPrintable(row->name()));
        }
        // Rounded outwards to whole pixels, then cut to the picture, so that pixel() is never
        // asked for a point outside it.
        const QRect label = onStage(page->guncelle_txt).toAlignedRect() & image.rect();
        QVERIFY(!label.isEmpty());
        int ink = 0;
        for (int y = label.top(); y <= label.bottom(); ++y) {
            for (int x = label.left(); x <= label.right(); ++x) {
                QVERIFY2(!near(image.pixel(x, y), UNDERLINE), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
                // The bool adds 0 or 1, so this counts the pixels in the label's full colour;
                // blended edges of the letters mostly fall outside the tolerance.
                ink += near(image.pixel(x, y), page->guncelle_txt->color());
            }
        }
        // Without this an undrawn label would pass, as the loop above just looks for the absence
        // of the underline.
        QVERIFY(ink > 100);
    }

    // Initialised after the base class has started the app, which screen() needs, and before the
    // constructor body runs.
    Hesabim* page = screen<Hesabim>(QStringLiteral("Hesabim"));
};
}  // namespace

// Each test builds its own App, so holders, fakes and recordings start afresh. The slots ending in
// _data supply the rows for the test of the same name.
class TestAccount : public QObject {
    Q_OBJECT
private slots:
    void showsTheProfileAndSendsNothing();
    void withoutAProfile();
    void longAddressWraps();
    void offerStaysBelowTheAddress_data();
    void offerStaysBelowTheAddress();
    void updateRequest_data();
    void updateRequest();
    void updateRequestDeclined();
    void updateRequestFails();
    void updateRequestWithoutDialogs();
    void leavingWhileARequestIsOut();
    void replyAfterReopeningEndsTheOffer();
    void logout_data();
    void logout();
    void passwordRowAndBackKey();
};

void TestAccount::showsTheProfileAndSendsNothing()
{
    App app;
    QVERIFY(app.page->isVisible());
    // The login's requests were forgotten, so zero means that opening the page asks the service
    // for nothing.
    QCOMPARE(app.platform.service.requests.size(), 0);
    QStringList texts;
    for (const TextLabel* value : app.page->values)
        texts << value->text();
    // The fourth value stands for the password: "demo1234" has eight characters but six asterisks
    // are shown, so the length does not come through.
    QCOMPARE(texts, QStringList({"Mehmet Yılmaz", "48217", "0532 000 00 00", "******", "mehmet.yilmaz@example.org",
                                 "A Rh+", "Lisans", "Cumhuriyet Mah. Demo Sok. No: 1 Veskar"}));
    QVERIFY(app.offered());

    // Six asterisks whatever the password.
    User_db::PASS = "a";
    app.open();
    QCOMPARE(app.page->values.at(3)->text(), QString("******"));
    app.checkPicture("account");
}

void TestAccount::withoutAProfile()
{
    App app(false);
    for (const TextLabel* value : app.page->values) {
        // Index 3 is the password row, which is left out of the check for empty values.
        if (value != app.page->values.at(3))
            QCOMPARE(value->text(), QString());
    }
    // PROFILE_UPDATE keeps its reset value here, and with that the page shows the request as
    // already sent.
    QCOMPARE(app.page->guncelle_txt->text(), Hesabim::UPDATE_SENT_EARLIER);
    QCOMPARE(app.page->guncelle_txt->color(), GREY);
    QVERIFY(!app.page->guncelle_btn->isVisible());
    // Tap::on() looks among visible elements, so false means that no tap by name can reach the
    // button.
    QVERIFY(!Tap::on("guncelle_btn"));
    app.checkPicture("account_without_profile");
}

void TestAccount::longAddressWraps()
{
    App app;
    // Both measures are taken with the short address, as the reference for the reopened page at
    // the end of the test.
    const qreal oneLine = app.page->adres_mc->graphics().bounds().height();
    const qreal offerTop = app.page->guncelle_btn->y();
    User_db::ADRES = THREE_LINES;
    app.open();
    const TextLabel* address = app.page->values.last();
    QVERIFY(address->lineCount() > 1);
    const qreal height = app.page->adres_mc->graphics().bounds().height();
    QVERIFY(height > oneLine);
    // The underline lies under the last line of the address.
    QVERIFY(height >= address->y() + address->textHeight());
    app.checkPicture("account_long_address");

    // The next opening with a short address draws the one-line row again, the offer in its place.
    User_db::ADRES = "Veskar";
    app.open();
    QCOMPARE(app.page->adres_mc->graphics().bounds().height(), oneLine);
    QCOMPARE(app.page->guncelle_btn->y(), offerTop);
}

void TestAccount::offerStaysBelowTheAddress_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("lines");   // 0: too long for the page, cut
    // Six copies of the three-line address, more than the page can hold, so the page has to cut
    // it.
    const QString tooLong = QStringList(6, THREE_LINES).join(' ');
    for (const QSize screen : {QSize(640, 1136), QSize(1080, 1920)}) {
        const QString size = QStringLiteral("%1x%2 ").arg(screen.width()).arg(screen.height());
        QTest::newRow(qPrintable(size + "one line")) << screen << "Cumhuriyet Mah. Demo Sok. No: 1 Veskar" << 1;
        QTest::newRow(qPrintable(size + "three lines")) << screen << THREE_LINES << 3;
        QTest::newRow(qPrintable(size + "too long")) << screen << tooLong << 0;
    }
}

void TestAccount::offerStaysBelowTheAddress()
{
    QFETCH(QSize, screen);
    QFETCH(QString, address);
    QFETCH(int, lines);
    // The app starts with the short address; the row's own is set afterwards and takes effect when
    // the page is opened again.
    App app(true, screen);
    User_db::ADRES = address;
    app.open();

    const TextLabel* value = app.page->values.last();
    if (lines > 0) {
        QCOMPARE(value->text(), address);
        QCOMPARE(value->lineCount(), lines);
    } else {
        // Cut after a whole word, and still more than one line of it shown.
        QVERIFY(value->text().endsWith(QStringLiteral("…")));
        // Dropping the ellipsis and adding a space proves a cut between words: "Atatürk Bulvarı…"
        // gives "Atatürk Bulvarı ", a start of the address, whereas "Atatürk Bulv…" gives "Atatürk
        // Bulv ", which is not.
        QVERIFY(address.startsWith(value->text().chopped(1) + ' '));
        QVERIFY(value->lineCount() >= 3);
    }

    // Rows top to bottom, none over the next, and the offer below the last underline, on the page.
    const QList<DisplayObject*> rows = app.rows();
    // Ties the last row to the address, since the checks below measure the offer against adres_mc.
    QCOMPARE(rows.last(), app.page->adres_mc);
    for (int i = 1; i < rows.size(); ++i)
        QVERIFY2(onStage(rows.at(i)).top() >= onStage(rows.at(i - 1)).bottom(), qPrintable(rows.at(i)->name()));
    const QRectF row = onStage(app.page->adres_mc);
    const QRectF button = onStage(app.page->guncelle_btn);
    const QRectF label = onStage(app.page->guncelle_txt);
    QVERIFY(button.top() >= row.bottom());
    QVERIFY(label.top() >= row.bottom());
    // The label's centre has to lie on the button, because the label is what the user sees and the
    // button is what takes the tap.
    QVERIFY(button.contains(label.center()));
    QVERIFY(button.bottom() <= screen.height());
    QVERIFY(label.bottom() <= screen.height());
    app.checkPicture(QStringLiteral("account_offer_%1x%2_%3")
                         .arg(screen.width())
                         .arg(screen.height())
                         .arg(lines > 0 ? QString::number(lines) : QStringLiteral("cut")));

    // Each takes its own taps.
    QCOMPARE(app.main->stage()->hitTest(Tap::centreOf(value))->name(), QString("adres_mc"));
    QCOMPARE(app.main->stage()->hitTest(label.center())->name(), QString("guncelle_btn"));
    // Tapped by position, not by name, so the test fails if something else covers the label there.
    Tap::at(label.center());
    QVERIFY(app.platform.dialogs.isOpen());
    QCOMPARE(app.platform.dialogs.current().message, UPDATE_QUESTION);
}

void TestAccount::updateRequest_data()
{
    QTest::addColumn<QString>("reply");
    // All three bodies are expected to end the same way: a reply that arrives counts as sent
    // whatever it says. The failed request has its own test.
    QTest::newRow("r=s") << "r=s";
    QTest::newRow("r=e") << "r=e";
    QTest::newRow("empty body") << "";
}

void TestAccount::updateRequest()
{
    QFETCH(QString, reply);
    App app;
    // Keeps the reply back, so that the sending state can still be seen after everything else has
    // settled.
    app.platform.service.hold("profileupdate");
    app.askForUpdate(SEND);

    QCOMPARE(app.platform.service.count("profileupdate"), 1);
    const QList<QPair<QString, QString>> expected = {{"do", "profileupdate"}, {"identid", "10000000146"}};
    QCOMPARE(app.platform.service.last("profileupdate").pairs, expected);
    // Sending: no wait overlay, the label tells it, and the offer is gone.
    QCOMPARE(app.page->guncelle_txt->text(), Hesabim::UPDATE_SENDING);
    QCOMPARE(app.page->guncelle_txt->color(), ColorSettings::text_blue);
    QVERIFY(!app.page->guncelle_btn->isVisible());
    QVERIFY(!app.shown("Loader"));
    // Sending the request must not navigate anywhere: no id was heard on the page.
    QVERIFY(app.recorder->ids.isEmpty());

    QVERIFY(app.platform.service.release("profileupdate", reply));
    QVERIFY(app.platform.settle());
    QCOMPARE(app.page->guncelle_txt->text(), Hesabim::UPDATE_SENT);
    QCOMPARE(app.page->guncelle_txt->color(), GREY);
    QVERIFY(!app.page->guncelle_btn->isVisible());
    // This stored mark is what makes the next opening show the request as sent earlier.
    QCOMPARE(User_db::PROFILE_UPDATE, QString("1"));
    // The question is the one dialog shown, so success is told by the label alone.
    QCOMPARE(app.platform.dialogs.shown.size(), 1);

    // The next opening shows the request as sent earlier.
    app.open();
    QCOMPARE(app.page->guncelle_txt->text(), Hesabim::UPDATE_SENT_EARLIER);
    QVERIFY(!app.page->guncelle_btn->isVisible());
}

void TestAccount::updateRequestDeclined()
{
    App app;
    app.askForUpdate("Vazgeç");
    // The answer was given and settled, so a request sent in spite of it would be counted here.
    QCOMPARE(app.platform.service.count("profileupdate"), 0);
    QVERIFY(app.offered());
}

void TestAccount::updateRequestFails()
{
    App app;
    app.platform.service.fail("profileupdate");
    app.askForUpdate(SEND);

    // The last dialog is the error message; the question came before it. It is open already, as
    // askForUpdate() settles after answering.
    QCOMPARE(app.platform.dialogs.last().title, QString("Bağlantı Sağlanamadı!"));
    QCOMPARE(app.platform.dialogs.last().message,
             QString("Aktif bir internet bağlantısına sahip olduğunuzdan emin olunuz. Lütfen daha sonra tekrar "
                     "deneyiniz."));
    QVERIFY(app.offered());
    // Stays "0" after a failure, otherwise the next opening would show a request that never got
    // through as sent.
    QCOMPARE(User_db::PROFILE_UPDATE, QString("0"));
    QVERIFY(app.platform.dialogs.answer("Tamam"));

    // The offer stands again.
    app.platform.service.reply("profileupdate", "r=s");
    app.askForUpdate(SEND);
    QCOMPARE(app.page->guncelle_txt->text(), Hesabim::UPDATE_SENT);
}

void TestAccount::updateRequestWithoutDialogs()
{
    App app;
    app.platform.dialogs.setAvailable(false);
    app.platform.service.reply("profileupdate", "r=s");
    // With native dialogs off there is no question, and the tap alone sends the request.
    QVERIFY(Tap::on("guncelle_btn"));
    QVERIFY(app.platform.settle());
    QCOMPARE(app.platform.service.count("profileupdate"), 1);
    QCOMPARE(app.page->guncelle_txt->text(), Hesabim::UPDATE_SENT);
    // Dialogs are recorded even while switched off, so an empty list proves that the page did not
    // ask for one.
    QVERIFY(app.platform.dialogs.shown.isEmpty());
}

void TestAccount::leavingWhileARequestIsOut()
{
    App app;
    app.platform.service.hold("profileupdate");
    app.askForUpdate(SEND);
    QVERIFY(Tap::on("back_btn"));
    QCOMPARE(app.recorder->ids, QStringList({"HesabimClose"}));
    QVERIFY(app.shown("AnaSayfa"));

    // Reopened before the reply, the page offers the request again.
    app.open();
    // PROFILE_UPDATE is still "0" while the reply is out, so the page opens with the offer and a
    // second request can be sent.
    QVERIFY(app.offered());
    app.askForUpdate(SEND);
    QCOMPARE(app.platform.service.count("profileupdate"), 2);

    // One of the two held requests gets its reply here and the other below; the second must leave
    // the mark and the label as the first set them.
    QVERIFY(app.platform.service.release("profileupdate", "r=s"));
    QVERIFY(app.platform.settle());
    QCOMPARE(User_db::PROFILE_UPDATE, QString("1"));
    QVERIFY(app.platform.service.release("profileupdate", "r=s"));
    QVERIFY(app.platform.settle());
    QCOMPARE(User_db::PROFILE_UPDATE, QString("1"));
    QCOMPARE(app.page->guncelle_txt->text(), Hesabim::UPDATE_SENT);
}

void TestAccount::replyAfterReopeningEndsTheOffer()
{
    App app;
    // Held so that the reply comes after the page has been left and opened again.
    app.platform.service.hold("profileupdate");
    app.askForUpdate(SEND);
    QVERIFY(Tap::on("back_btn"));
    app.open();
    QVERIFY(app.offered());

    // The reply to the first request reaches the reopened page, which offers it no more.
    QVERIFY(app.platform.service.release("profileupdate", "r=s"));
    QVERIFY(app.platform.settle());
    QCOMPARE(app.page->guncelle_txt->text(), Hesabim::UPDATE_SENT);
    QCOMPARE(app.page->guncelle_txt->color(), GREY);
    QVERIFY(!app.page->guncelle_btn->isVisible());
    QVERIFY(!Tap::on("guncelle_btn"));
}

void TestAccount::logout_data()
{
    QTest::addColumn<bool>("dialogs");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("loggedOut");
    QTest::newRow("confirmed") << true << LOGOUT << true;
    QTest::newRow("declined") << true << "Vazgeç" << false;
    // The answer is empty because no dialog opens to take it; the logout goes ahead without a
    // question.
    QTest::newRow("without native dialogs") << false << "" << true;
}

void TestAccount::logout()
{
    QFETCH(bool, dialogs);
    QFETCH(QString, answer);
    QFETCH(bool, loggedOut);

    App app;
    // Switched after the app has started: what counts is the setting at the moment of the tap.
    app.platform.dialogs.setAvailable(dialogs);
    QVERIFY(Tap::on("kapat_btn"));
    if (dialogs) {
        QCOMPARE(app.platform.dialogs.current().title, QString("Uyarı"));
        QCOMPARE(app.platform.dialogs.current().message, QString("Oturumu kapatmak istediğinizden emin misiniz?"));
        QCOMPARE(app.platform.dialogs.current().buttons, QStringList({LOGOUT, "Vazgeç"}));
        QVERIFY(app.platform.dialogs.answer(answer));
    }
    // Needed on both paths: without dialogs the tap itself starts the logout.
    QVERIFY(app.platform.settle());

    // The four checks move together: a logout sends the id, shows the login page, hides this one
    // and sets the identity to "0"; a declined one changes none of these.
    QCOMPARE(app.recorder->ids.contains("OturumuKapat"), loggedOut);
    QCOMPARE(app.shown("Login"), loggedOut);
    QCOMPARE(app.page->isVisible(), !loggedOut);
    QCOMPARE(User_db::IDENT_ID, loggedOut ? QString("0") : QString("10000000146"));
}

void TestAccount::passwordRowAndBackKey()
{
    App app;
    // The link label lies over the row and takes no taps: tapping it opens the password page.
    QVERIFY(Tap::on("sifre_txt"));
    QCOMPARE(app.recorder->ids, QStringList({"ParolaDegistir"}));
    QVERIFY(app.shown("PasswordChange"));
    // The account page stays visible beneath the password page, so going back has somewhere to
    // return to.
    QVERIFY(app.page->isVisible());

    // The back key closes one page per press: first the password page, then the account page,
    // which leaves the home page.
    app.main->shell()->checkKeypress();
    QVERIFY(!app.shown("PasswordChange"));
    QVERIFY(app.page->isVisible());

    app.main->shell()->checkKeypress();
    QVERIFY(!app.page->isVisible());
    QVERIFY(app.shown("AnaSayfa"));
    // Compares just the last id, as the recording still holds "ParolaDegistir" from the tap above.
    QCOMPARE(app.recorder->ids.last(), QString("HesabimClose"));
}

// Supplies main() with the application object and runs the slots. The .moc include after it is
// needed because a Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestAccount)
#include "test_account.moc"
