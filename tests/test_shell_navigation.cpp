// The shell's screen state machine: every navigation id with what it hides and shows, ids sent
// inside the handling of another, the wait overlay's parameters and the back key on every screen
// of its chain. The whole shell runs on the fake platform; screens are arranged by visibility,
// so the checks hold for stand-ins and for the real screens alike.
#include "Main.h"
#include "StartProject.h"
#include "data/Holders.h"
#include "data/User_db.h"
#include "events/NavigationEvent.h"
#include "objects/Loader.h"
#include "objects/Spinner.h"
#include "platform/display/Asset.h"
#include "platform/display/TextLabel.h"
#include "screens/BildirimAyarlari.h"
#include "screens/InboxNew.h"
#include "support/NavigationRecorder.h"
#include "support/TestApp.h"
#include "support/TestPlatform.h"
#include "utils/AppSharedObject.h"
#include <QtTest>
#include <memory>

namespace {
// Every screen of the stack but the background and the wait overlay, lowest first.
const QStringList SCREENS = {
    "Login",   "Register", "Forgot",    "ActivationCode", "AnaSayfa",       "Hesabim", "HesapMakinesi",
    "Inbox",   "InboxMenu", "InboxRead", "Ilan",          "IlanOku",        "Mevzuat", "Kurum",
    "KurumOku", "Kurs",     "BildirimAyarlari", "Videolar", "Uyari",        "Etkinlik", "EtkinlikOku",
    "KursOku", "Bildirim", "Anket",     "AnketOku",       "Ajanda",         "SSS",     "SSSOku",
    "Agreement", "InboxNew", "PasswordChange", "Help",    "PickerList",     "Bakim",   "Welcome"};

// The order in which opening a feature looks for the one screen to hide.
const QStringList CHAIN_HIDE = {
    "Hesabim",  "HesapMakinesi", "SSS",      "Ajanda",  "Anket",     "Etkinlik",  "Uyari",
    "Kurs",     "Ilan",          "Inbox",    "InboxRead", "InboxNew", "EtkinlikOku", "KursOku",
    "Bildirim", "SSSOku",        "AnketOku", "AnaSayfa", "IlanOku",  "PasswordChange", "Mevzuat",
    "Kurum",    "KurumOku",      "BildirimAyarlari", "Videolar", "InboxMenu", "Help"};

// The back key's order, each screen with the id its back step sends.
const QList<QPair<QString, QString>> BACK_CHAIN = {
    {"PickerList", "PickerClose"},       {"InboxNew", "InboxNewClose"},     {"InboxRead", "InboxReadClose"},
    {"Inbox", "InboxClose"},             {"InboxMenu", "InboxMenuClose"},   {"KursOku", "KursOkuClose"},
    {"Kurs", "KursClose"},               {"EtkinlikOku", "EtkinlikOkuClose"}, {"Etkinlik", "EtkinlikClose"},
    {"AnketOku", "AnketOkuClose"},       {"Anket", "AnketClose"},           {"Bildirim", "BildirimClose"},
    {"BildirimAyarlari", "BildirimAyarlari1Close"}, {"SSSOku", "SSSOkuClose"}, {"SSS", "SSSClose"},
    {"Videolar", "VideoClose"},          {"HesapMakinesi", "HesapClose"},   {"PasswordChange", "ParolaDegistirClose"},
    {"Hesabim", "HesabimClose"},         {"Mevzuat", "MevzuatClose"},       {"IlanOku", "IlanOkuClose"},
    {"Ilan", "IsIlanClose"},             {"KurumOku", "KurumOkuClose"},     {"Kurum", "KurumClose"},
    {"Ajanda", "AjandaClose"},           {"Uyari", "UyariClose"},           {"Help", "HelpClose"}};

// The two button texts are compared with the dialog's buttons and also used to answer it, so they
// must match the shell's wording letter for letter.
const QString QUIT_YES = QStringLiteral("Çıkış Yap");
const QString QUIT_NO = QStringLiteral("Vazgeç");

// The app started on the fake platform with no member stored: the login screen is open.
struct Shell {
    // The order matters: the holders are reset before the app starts, and settle() lets the
    // start-up finish before a test rearranges the screens. The profile flag is cleared last, so
    // that start-up cannot run with it already changed.
    Shell()
    {
        Holders::resetAll();
        main = TestApp::start(platform);
        QVERIFY(platform.settle());
        // Opening the home page only redraws it, so no request chain runs beside the navigation.
        User_db::profile_refresh = false;
    }

    DisplayObject* screen(const QString& name) const { return main->shell()->screen(name); }

    // Walks SCREENS, so the result is in stack order whatever order the screens were opened in.
    // Expected lists must follow that order: a form opened over Kurs reads {"Kurs", "InboxNew"}.
    // Background and Loader are not in SCREENS and have to be checked on their own.
    QStringList visible() const
    {
        QStringList names;
        for (const QString& name : SCREENS) {
            if (screen(name)->isVisible())
                names << name;
        }
        return names;
    }

    // Exactly these screens visible (besides the background).
    void arrange(const QStringList& names)
    {
        // Start-up leaves the login screen open, so everything is hidden before the named screens
        // are shown. The names are shown by setVisible() and not by a navigation id, so a screen
        // that takes a mode from its opening id has none yet; rows that need the mode send that id
        // afterwards.
        main->shell()->appExit();
        for (const QString& name : names)
            screen(name)->setVisible(true);
    }

    // The Background is the sender because it stays visible in every arrangement, so a row does
    // not depend on which of its screens happens to be open.
    void send(const QString& id) { NavigationEvent::send(screen(QStringLiteral("Background")), id); }

    // Members are destroyed in reverse order, so main goes first while the fake services it runs
    // on still exist. Swapping these two lines would leave the app on a destroyed platform during
    // its own teardown.
    TestPlatform platform;
    std::unique_ptr<Main> main;
};
}  // namespace

// Each test function builds its own Shell, so every data row starts from a freshly started app and
// rows can be added, removed or run alone. The tables state expected screens as complete lists,
// which means that a screen left open by mistake fails a row just as a missing one does.
class TestShellNavigation : public QObject {
    Q_OBJECT
private slots:
    void navigationTable_data();
    void navigationTable();
    void loginSuccessHandlesNestedIdsInside();
    void loaderParameters_data();
    void loaderParameters();
    void loaderTickets();
    void chainHideOrder_data();
    void chainHideOrder();
    void backKey_data();
    void backKey();
    void backChainOrder_data();
    void backChainOrder();
    void quitQuestion_data();
    void quitQuestion();
};

// A row arranges the screens in "before", sends "ids" in order and expects exactly the screens in
// "after", written in the order of SCREENS. For most rows the navigation id doubles as the row
// name, which makes a failing id easy to find.
void TestShellNavigation::navigationTable_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<QStringList>("after");

    const auto row = [](const char* name, const QStringList& before, const QStringList& ids, const QStringList& after) {
        QTest::newRow(name) << before << ids << after;
    };
    const QStringList home{"AnaSayfa"};

    // The entry screens.
    row("LoginSuccess", {"Login"}, {"LoginSuccess"}, home);
    row("RegisterStart", {"Login"}, {"RegisterStart"}, {"Register"});
    row("RegisterClose", {"Register"}, {"RegisterClose"}, {"Login"});
    row("ForgotStart", {"Login"}, {"ForgotStart"}, {"Forgot"});
    row("ForgotClose", {"Forgot"}, {"ForgotClose"}, {"Login"});
    row("AktivasyonStart", {"Login"}, {"AktivasyonStart"}, {"ActivationCode"});
    row("AktivasyonClose", {"ActivationCode"}, {"AktivasyonClose"}, {"Login"});
    // The agreement lies over the registration form, which stays visible below it, unlike the
    // entry screens above that replace each other.
    row("AgreementStart", {"Register"}, {"AgreementStart"}, {"Register", "Agreement"});
    row("AgreementClose", {"Register", "Agreement"}, {"AgreementClose"}, {"Register"});

    // Opening a feature hides the screen that asked: the first visible one of the member area.
    const QList<QPair<const char*, const char*>> features = {
        {"MenuMesajlarStart", "InboxMenu"}, {"MenuKursStart", "Kurs"},
        {"MenuEtkinlikStart", "Etkinlik"},   {"MenuAnketStart", "Anket"},
        {"MenuAjandaStart", "Ajanda"},       {"MenuBildirimStart", "Bildirim"},
        {"MenuSSS_Start", "SSS"},            {"MenuVideolarStart", "Videolar"},
        {"MenuHesapMakinesiStart", "HesapMakinesi"}, {"MenuMevzuat_Start", "Mevzuat"},
        {"MenuisilanStart", "Ilan"},         {"MenuKurum_Start", "Kurum"},
        {"MenuBildirimAyar_Start", "BildirimAyarlari"}, {"MenuUyariStart", "Uyari"},
        {"MenuHesabim_Start", "Hesabim"}};
    // Starting from the home page alone, each id has to hide AnaSayfa and show just its own
    // screen.
    for (const auto& [id, shown] : features)
        row(id, home, {id}, {shown});
    row("InboxReadStart hides the conversations", {"Inbox"}, {"InboxReadStart"}, {"InboxRead"});
    // AnaSayfa comes before Help in CHAIN_HIDE, so it is the one hidden, and Help stays visible
    // beside the newly opened Kurs.
    row("open hides only the first visible screen", {"AnaSayfa", "Help"}, {"MenuKursStart"}, {"Kurs", "Help"});
    // Finding no screen to hide must not stop the new one from opening.
    row("open with nothing to hide", {}, {"MenuKursStart"}, {"Kurs"});

    // Back to the home page.
    const QList<QPair<const char*, const char*>> closes = {
        {"InboxMenuClose", "InboxMenu"}, {"KursClose", "Kurs"},         {"EtkinlikClose", "Etkinlik"},
        {"AnketClose", "Anket"},         {"AjandaClose", "Ajanda"},     {"BildirimClose", "Bildirim"},
        {"SSSClose", "SSS"},             {"VideoClose", "Videolar"},    {"HesapClose", "HesapMakinesi"},
        {"HesabimClose", "Hesabim"},     {"MevzuatClose", "Mevzuat"},   {"IsIlanClose", "Ilan"},
        {"KurumClose", "Kurum"},         {"BildirimAyarlari1Close", "BildirimAyarlari"},
        {"UyariClose", "Uyari"}};
    // The reverse of the table of features: the closing screen goes and the home page is shown,
    // although it was hidden before.
    for (const auto& [id, hidden] : closes)
        row(id, {hidden}, {id}, home);

    // Moving inside a feature.
    row("InboxStart", {"InboxMenu"}, {"InboxStart"}, {"Inbox"});
    // The conversations lead one level up to InboxMenu and not straight to the home page; only
    // InboxMenuClose goes there.
    row("InboxClose", {"Inbox"}, {"InboxClose"}, {"InboxMenu"});
    row("InboxReadClose", {"InboxRead"}, {"InboxReadClose"}, {"Inbox"});
    row("IlanOkuStart", {"Ilan"}, {"IlanOkuStart"}, {"IlanOku"});
    row("IlanOkuClose", {"IlanOku"}, {"IlanOkuClose"}, {"Ilan"});
    row("AnketOkuStart", {"Anket"}, {"AnketOkuStart"}, {"AnketOku"});
    row("AnketOkuClose", {"AnketOku"}, {"AnketOkuClose"}, {"Anket"});
    row("SSSOkuStart", {"SSS"}, {"SSSOkuStart"}, {"SSSOku"});
    row("SSSOkuClose", {"SSSOku"}, {"SSSOkuClose"}, {"SSS"});
    row("BildirimAyarStart", {"Bildirim"}, {"BildirimAyarStart"}, {"BildirimAyarlari"});
    // The notification settings have two closing ids: BildirimAyarlari1Close leads to the home
    // page, this one back to the notifications from which they were opened.
    row("BildirimAyarlari2Close", {"BildirimAyarlari"}, {"BildirimAyarlari2Close"}, {"Bildirim"});

    // Overlays: what lies below stays.
    row("KursOkuStart", {"Kurs"}, {"KursOkuStart"}, {"Kurs", "KursOku"});
    row("KursOkuClose", {"Kurs", "KursOku"}, {"KursOkuClose"}, {"Kurs"});
    // Closing an overlay that is already hidden changes nothing and leaves the screen below alone.
    row("KursOkuClose when already closed", {"Kurs"}, {"KursOkuClose"}, {"Kurs"});
    row("EtkinlikOkuStart", {"Etkinlik"}, {"EtkinlikOkuStart"}, {"Etkinlik", "EtkinlikOku"});
    row("EtkinlikOkuClose", {"Etkinlik", "EtkinlikOku"}, {"EtkinlikOkuClose"}, {"Etkinlik"});
    row("KurumOkuStart", {"Kurum"}, {"KurumOkuStart"}, {"Kurum", "KurumOku"});
    row("KurumOkuClose", {"Kurum", "KurumOku"}, {"KurumOkuClose"}, {"Kurum"});
    row("ParolaDegistir", {"Hesabim"}, {"ParolaDegistir"}, {"Hesabim", "PasswordChange"});
    row("ParolaDegistirClose", {"Hesabim", "PasswordChange"}, {"ParolaDegistirClose"}, {"Hesabim"});
    row("MenuHelp_Start", home, {"MenuHelp_Start"}, {"AnaSayfa", "Help"});
    row("HelpClose", {"AnaSayfa", "Help"}, {"HelpClose"}, home);
    row("PickerListStart", {"HesapMakinesi"}, {"PickerListStart"}, {"HesapMakinesi", "PickerList"});
    row("PickerClose", {"HesapMakinesi", "PickerList"}, {"PickerClose"}, {"HesapMakinesi"});
    // This id and the three after it open the same InboxNew form. What differs is the mode it
    // remembers, which decides where closing it leads.
    row("YeniMesajGonder", {"Inbox"}, {"YeniMesajGonder"}, {"Inbox", "InboxNew"});
    row("KursTalepStart", {"Kurs"}, {"KursTalepStart"}, {"Kurs", "InboxNew"});
    row("EtkinlikTalepStart", {"Etkinlik"}, {"EtkinlikTalepStart"}, {"Etkinlik", "InboxNew"});
    row("ForumYeniKonuStart", {"SSS"}, {"ForumYeniKonuStart"}, {"SSS", "InboxNew"});
    // Closing the form shows the conversations again only after a new message.
    row("InboxNewClose after a message", {}, {"YeniMesajGonder", "InboxNewClose"}, {"Inbox"});
    // Both this row and the one before start with no screen at all, so whatever is visible at the
    // end was shown by the close itself: the conversations after a message, nothing after a course
    // request.
    row("InboxNewClose after a course request", {}, {"KursTalepStart", "InboxNewClose"}, {});
    row("InboxNewClose after an event request", {"Etkinlik"}, {"EtkinlikTalepStart", "InboxNewClose"}, {"Etkinlik"});
    row("InboxNewClose after a forum topic", {"SSS"}, {"ForumYeniKonuStart", "InboxNewClose"}, {"SSS"});

    // Services.
    row("LoaderOff", {"Kurs"}, {"LoaderOff"}, {"Kurs"});
    // Both screens have to go, where opening a feature would hide only the first of them.
    row("BakimStart hides everything", {"AnaSayfa", "Help"}, {"BakimStart"}, {"Bakim"});
    row("OturumuKapat hides everything", {"Hesabim", "PasswordChange"}, {"OturumuKapat"}, {"Login"});
    // An id the shell does not handle leaves the screens as they are, and so does the empty id in
    // the next row.
    row("unknown id", home, {"MenuStart"}, home);
    row("empty id", {"Kurs", "KursOku"}, {""}, {"Kurs", "KursOku"});
}

// There is no settle() between the ids or before the comparison, so the shell has to finish each
// id inside send(). A change that defers the handling to the event loop would fail here.
void TestShellNavigation::navigationTable()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, ids);
    QFETCH(QStringList, after);

    Shell app;
    app.arrange(before);
    for (const QString& id : ids)
        app.send(id);
    QCOMPARE(app.visible(), after);
    // visible() leaves the Background out, so its staying up is checked separately for every row.
    QVERIFY(app.screen("Background")->isVisible());
}

// Checks the order of steps within one id. LoginSuccess hides the wait overlay, hides Login and
// then shows AnaSayfa, whose signal handler raises the overlay again while LoginSuccess is still
// being handled. Were the overlay hidden after the home page is shown, the nested request would be
// undone and the overlay would be missing at the end.
void TestShellNavigation::loginSuccessHandlesNestedIdsInside()
{
    Shell app;
    app.arrange({"Login"});
    // The overlay must be up beforehand: visibleChanged is emitted only on a real change, so
    // without this the log would have no "Loader:hidden" entry.
    app.screen("Loader")->setVisible(true);

    // The home page asks for the wait overlay while it opens, as it does when it loads the profile.
    QStringList log;
    for (const QString name : {"Loader", "Login", "AnaSayfa"}) {
        DisplayObject* screen = app.screen(name);
        // The screen and its name are captured by value because both are local to the loop; the
        // log is captured by reference so that all three handlers write into one sequence.
        connect(screen, &QGraphicsObject::visibleChanged, this, [&log, screen, name] {
            log << name + (screen->isVisible() ? ":shown" : ":hidden");
            if (name == QLatin1String("AnaSayfa") && screen->isVisible())
                NavigationEvent::loaderOn(screen, QStringLiteral("Bilgileriniz Kontrol Ediliyor."));
        });
    }
    app.send("LoginSuccess");

    // The log shows the order, which the final state alone cannot: a visible Loader at the end
    // would look the same if it had never been hidden.
    QCOMPARE(log, QStringList({"Loader:hidden", "Login:hidden", "AnaSayfa:shown", "Loader:shown"}));
    QVERIFY(app.screen("Loader")->isVisible());
}

// "load" is a string switch for the spinner, "1" showing it and "0" hiding it. Without parameters
// the overlay falls back to Loader::DEFAULT_MESSAGE with the spinner on, and the "msg" and "load"
// columns of that row go unused.
void TestShellNavigation::loaderParameters_data()
{
    QTest::addColumn<bool>("withParams");
    QTest::addColumn<QString>("msg");
    QTest::addColumn<QString>("load");
    QTest::addColumn<QString>("shownText");
    QTest::addColumn<bool>("spinner");

    QTest::newRow("message and spinner")
        << true << "Giriş Yapılıyor\n\nLütfen Bekleyiniz." << "1" << "Giriş Yapılıyor\n\nLütfen Bekleyiniz." << true;
    QTest::newRow("message without spinner") << true << "Gönderiliyor" << "0" << "Gönderiliyor" << false;
    QTest::newRow("no parameters") << false << "" << "" << Loader::DEFAULT_MESSAGE << true;
}

void TestShellNavigation::loaderParameters()
{
    QFETCH(bool, withParams);
    QFETCH(QString, msg);
    QFETCH(QString, load);
    QFETCH(QString, shownText);
    QFETCH(bool, spinner);

    Shell app;
    app.arrange({"Kurs"});
    if (withParams)
        NavigationEvent::loaderOn(app.screen("Kurs"), msg, load);
    else
        app.send("LoaderOn");

    // The cast is not checked at run time, so the screen registered as "Loader" has to be a Loader
    // for the text and spinner to be read through it.
    auto* loader = static_cast<Loader*>(app.screen("Loader"));
    QVERIFY(loader->isVisible());
    QCOMPARE(loader->msg_txt->text(), shownText);
    QCOMPARE(loader->load_mc->isVisible(), spinner);
    // The overlay covers the screen and does not replace it, so Kurs stays visible below.
    QCOMPARE(app.visible(), QStringList({"Kurs"}));

    // The plain id takes down the overlay however it was raised, with parameters or without.
    app.send("LoaderOff");
    QVERIFY(!loader->isVisible());
}

// A request's late "LoaderOff" takes down its own overlay only, never one raised since by another
// request, or after the shell hid it; a plain "LoaderOff" takes down any.
void TestShellNavigation::loaderTickets()
{
    Shell app;
    app.arrange({"Kurs"});
    DisplayObject* kurs = app.screen("Kurs");
    auto* loader = static_cast<Loader*>(app.screen("Loader"));

    // Both requests share one overlay, and the second replaces the text of the first. Switching
    // off with the first ticket must then do nothing, so "İki" stays up until its own ticket
    // arrives.
    const int first = NavigationEvent::loaderOnFor(kurs, "Bir");
    const int second = NavigationEvent::loaderOnFor(kurs, "İki");
    QVERIFY(first != second);
    NavigationEvent::loaderOff(kurs, first);
    QVERIFY(loader->isVisible());
    QCOMPARE(loader->msg_txt->text(), QString("İki"));
    NavigationEvent::loaderOff(kurs, second);
    QVERIFY(!loader->isVisible());

    // The ticket's overlay is hidden by a plain "LoaderOff" and a new one raised by a plain
    // "LoaderOn". The old ticket now belongs to an overlay that is gone and must not match the new
    // one, even though that was raised without a ticket of its own.
    const int hidden = NavigationEvent::loaderOnFor(kurs, "Üç");
    app.send("LoaderOff");
    app.send("LoaderOn");
    NavigationEvent::loaderOff(kurs, hidden);
    QVERIFY(loader->isVisible());
    app.send("LoaderOff");
    QVERIFY(!loader->isVisible());
}

// Each row takes two neighbours of CHAIN_HIDE. With a search that stops at the first visible
// screen, the order of all neighbouring pairs fixes the order of the whole list, so there is no
// need to try every combination. The loop ends one short of the last entry, which has no
// successor.
void TestShellNavigation::chainHideOrder_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("next");
    for (qsizetype i = 0; i + 1 < CHAIN_HIDE.size(); ++i)
        QTest::addRow("%s before %s", qPrintable(CHAIN_HIDE[i]), qPrintable(CHAIN_HIDE[i + 1]))
            << CHAIN_HIDE[i] << CHAIN_HIDE[i + 1];
}

// Calls the hiding step directly, without opening a feature, so that no newly shown screen blurs
// the result. Of the pair Hesabim and HesapMakinesi, for example, only HesapMakinesi may be left;
// an empty list would mean that more than one screen was hidden.
void TestShellNavigation::chainHideOrder()
{
    QFETCH(QString, first);
    QFETCH(QString, next);

    Shell app;
    app.arrange({first, next});
    app.main->shell()->screenDisposeTemporarily();
    QCOMPARE(app.visible(), QStringList({next}));
}

void TestShellNavigation::backKey_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("ids");   // sent after arranging, to open an overlay with its mode
    QTest::addColumn<QStringList>("after");

    const auto row = [](const char* name, const QStringList& before, const QStringList& ids, const QStringList& after) {
        QTest::newRow(name) << before << ids << after;
    };
    const QStringList home{"AnaSayfa"};

    // Each overlay goes before the screen it covers.
    row("PickerList over the calculators", {"HesapMakinesi"}, {"PickerListStart"}, {"HesapMakinesi"});
    // The form is opened by its id and not merely arranged, because the back step closes it
    // according to the mode the id gave it.
    row("InboxNew over the conversations", {"Inbox"}, {"YeniMesajGonder"}, {"Inbox"});
    row("InboxNew over the courses", {"Kurs"}, {"KursTalepStart"}, {"Kurs"});
    row("InboxNew over the forum", {"SSS"}, {"ForumYeniKonuStart"}, {"SSS"});
    row("InboxRead", {"InboxRead"}, {}, {"Inbox"});
    row("Inbox", {"Inbox"}, {}, {"InboxMenu"});
    row("InboxMenu", {"InboxMenu"}, {}, home);
    row("KursOku over Kurs", {"Kurs", "KursOku"}, {}, {"Kurs"});
    row("Kurs", {"Kurs"}, {}, home);
    row("EtkinlikOku over Etkinlik", {"Etkinlik", "EtkinlikOku"}, {}, {"Etkinlik"});
    row("Etkinlik", {"Etkinlik"}, {}, home);
    row("AnketOku", {"AnketOku"}, {}, {"Anket"});
    row("Anket", {"Anket"}, {}, home);
    row("Bildirim", {"Bildirim"}, {}, home);
    // The same settings screen goes back to two places: to the home page when opened from the
    // menu, to Bildirim in the next row when opened from there.
    row("BildirimAyarlari from the menu", home, {"MenuBildirimAyar_Start"}, home);
    row("BildirimAyarlari from the notifications", {"Bildirim"}, {"BildirimAyarStart"}, {"Bildirim"});
    row("SSSOku", {"SSSOku"}, {}, {"SSS"});
    row("SSS", {"SSS"}, {}, home);
    row("Videolar", {"Videolar"}, {}, home);
    row("HesapMakinesi", {"HesapMakinesi"}, {}, home);
    row("PasswordChange over Hesabim", {"Hesabim", "PasswordChange"}, {}, {"Hesabim"});
    row("Hesabim", {"Hesabim"}, {}, home);
    row("Mevzuat", {"Mevzuat"}, {}, home);
    row("IlanOku", {"IlanOku"}, {}, {"Ilan"});
    row("Ilan", {"Ilan"}, {}, home);
    row("KurumOku over Kurum", {"Kurum", "KurumOku"}, {}, {"Kurum"});
    row("Kurum", {"Kurum"}, {}, home);
    row("Ajanda", {"Ajanda"}, {}, home);
    row("Uyari", {"Uyari"}, {}, home);
    // The home page is visible here too, but Help lies over it, so the key closes Help and must
    // not ask the quit question yet.
    row("Help over the home page", {"AnaSayfa", "Help"}, {}, home);
    // The key acts on Kurs below the overlay, and the overlay itself stays up.
    row("under the wait overlay", {"Kurs"}, {"LoaderOn"}, home);

    // Screens that ignore the key.
    row("Login", {"Login"}, {}, {"Login"});
    row("Register", {"Register"}, {}, {"Register"});
    row("Agreement over Register", {"Register", "Agreement"}, {}, {"Register", "Agreement"});
    row("Forgot", {"Forgot"}, {}, {"Forgot"});
    row("ActivationCode", {"ActivationCode"}, {}, {"ActivationCode"});
    row("Bakim", {"Bakim"}, {}, {"Bakim"});
    row("Welcome", {"Welcome"}, {}, {"Welcome"});
}

void TestShellNavigation::backKey()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, ids);
    QFETCH(QStringList, after);

    Shell app;
    app.arrange(before);
    for (const QString& id : ids)
        app.send(id);
    // Read after the ids are sent and before the key is pressed, since one row raises the overlay
    // by its id.
    const bool loaderUp = app.screen("Loader")->isVisible();

    // The key comes in through the fake lifecycle, the way the platform would deliver it, and
    // settle() lets whatever follows finish before the screens are compared.
    app.platform.lifecycle.pressBack();
    QVERIFY(app.platform.settle());

    QCOMPARE(app.visible(), after);
    // The wait overlay stays until its own "LoaderOff"; no question is asked off the home page.
    QCOMPARE(app.screen("Loader")->isVisible(), loaderUp);
    QCOMPARE(app.platform.dialogs.shown.size(), 0);
    QCOMPARE(app.platform.lifecycle.quits, 0);
}

// Pairs neighbours of BACK_CHAIN as chainHideOrder_data() does for its list, but carries each
// screen's closing id along, because the check is made on the ids sent.
void TestShellNavigation::backChainOrder_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("firstClose");
    QTest::addColumn<QString>("next");
    QTest::addColumn<QString>("nextClose");
    for (qsizetype i = 0; i + 1 < BACK_CHAIN.size(); ++i) {
        const auto& [first, firstClose] = BACK_CHAIN[i];
        const auto& [next, nextClose] = BACK_CHAIN[i + 1];
        QTest::addRow("%s before %s", qPrintable(first), qPrintable(next)) << first << firstClose << next << nextClose;
    }
}

// Looks at the ids sent and not at the screens, since a close may itself show or hide others. With
// Kurs and EtkinlikOku both visible, the key must send KursClose and must not send
// EtkinlikOkuClose. For the settings screen, opening it with "menu" makes BildirimAyarlari1Close
// the id to expect.
void TestShellNavigation::backChainOrder()
{
    QFETCH(QString, first);
    QFETCH(QString, firstClose);
    QFETCH(QString, next);
    QFETCH(QString, nextClose);

    Shell app;
    app.arrange({first, next});
    // The notification settings know their way back from where they were opened.
    if (first == QLatin1String("BildirimAyarlari") || next == QLatin1String("BildirimAyarlari"))
        static_cast<BildirimAyarlari*>(app.screen("BildirimAyarlari"))->open(QStringLiteral("menu"));
    // The recorder is created after the arranging, just before the key is pressed, so that what it
    // holds comes from the back step.
    NavigationRecorder sent(app.main->shell());

    app.platform.lifecycle.pressBack();
    QVERIFY(app.platform.settle());

    // Membership is tested and not equality, so further ids sent along the way do no harm. On
    // failure the message lists everything that was sent.
    QVERIFY2(sent.ids.contains(firstClose), qPrintable(sent.ids.join(' ')));
    QVERIFY2(!sent.ids.contains(nextClose), qPrintable(sent.ids.join(' ')));
}

// In the last row no dialog can be shown, so its empty answer is never used and the app has to
// stay open.
void TestShellNavigation::quitQuestion_data()
{
    QTest::addColumn<bool>("dialogsAvailable");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("quits");

    QTest::newRow("quit") << true << QUIT_YES << 1;
    QTest::newRow("stay") << true << QUIT_NO << 0;
    QTest::newRow("no native dialogs") << false << QString() << 0;
}

// The home page alone is where the back key asks before quitting. One row confirms, one declines,
// and one runs without native dialogs, where the key must neither quit nor pretend to have asked.
void TestShellNavigation::quitQuestion()
{
    QFETCH(bool, dialogsAvailable);
    QFETCH(QString, answer);
    QFETCH(int, quits);

    Shell app;
    app.platform.dialogs.setAvailable(dialogsAvailable);
    app.arrange({"AnaSayfa"});
    app.platform.lifecycle.pressBack();

    if (dialogsAvailable) {
        // Checked before any settle(), so the question has to be put up while the key press is
        // still being handled.
        QCOMPARE(app.platform.dialogs.shown.size(), 1);
        const ScriptedDialogs::Shown question = app.platform.dialogs.last();
        QCOMPARE(question.kind, QStringLiteral("confirm"));
        QCOMPARE(question.title, QStringLiteral("Uyarı"));
        QCOMPARE(question.message, QStringLiteral("Uygulamadan çıkmak istediğinize emin misiniz?"));
        // The order of the buttons counts as well, with the quitting one first.
        QCOMPARE(question.buttons, QStringList({QUIT_YES, QUIT_NO}));
        QVERIFY(app.platform.dialogs.answer(answer));
    } else {
        QCOMPARE(app.platform.dialogs.shown.size(), 0);
    }
    // The answer may take effect later, so the quits are counted only after the event loop has run
    // dry.
    QVERIFY(app.platform.settle());
    QCOMPARE(app.platform.lifecycle.quits, quits);
    // The home page stays in place whatever the answer; even quitting does not change the screens.
    QCOMPARE(app.visible(), QStringList({"AnaSayfa"}));
}

QTEST_MAIN(TestShellNavigation)
#include "test_shell_navigation.moc"
