// Late replies on the course, event, survey and calculator screens, on the whole shell with the
// fake service: every request is held while the member steps back, opens the screen again (for
// another course, event or survey where it shows one), or logs out and another member logs in,
// and is then released. What the member's login keeps (the course and survey lists rebuilt, the
// survey's thanks, the reinforcement fields filled) still lands within that login and never after
// it; a reply that belongs to one opening lands in that opening only, and its wait overlay never
// takes down one raised since.
#include "component/PageIndicator/PageIndicator.h"
#include "crypto/Crypto.h"
#include "data/Anket_db.h"
#include "data/Etkinlik_db.h"
#include "data/Hesap_db.h"
#include "data/Kurs_db.h"
#include "data/Menu_db.h"
#include "data/User_db.h"
#include "events/NavigationId.h"
#include "objects/Spinner.h"
#include "platform/display/Stage.h"
#include "platform/display/TextLabel.h"
#include "screens/Anket.h"
#include "screens/AnketList.h"
#include "screens/AnketOku.h"
#include "screens/AnketSoru.h"
#include "screens/Etkinlik.h"
#include "screens/EtkinlikGecmisList.h"
#include "screens/EtkinlikList.h"
#include "screens/EtkinlikOku.h"
#include "screens/EtkinlikOkuList.h"
#include "screens/HesapAlan.h"
#include "screens/HesapDonati.h"
#include "screens/HesapGDT.h"
#include "screens/HesapMakinesi.h"
#include "screens/HesapProjeBedel.h"
#include "screens/HesapProjeSonuc.h"
#include "screens/Kurs.h"
#include "screens/KursList.h"
#include "screens/KursOku.h"
#include "screens/KursOkuList.h"
#include "screens/list/EtkinlikOkuListClip.h"
#include "screens/list/KursOkuListClip.h"
#include "settings/GeneralSettings.h"
#include "support/SurveyTest.h"
#include "support/Tap.h"
#include "utils/AppSharedObject.h"
#include <QtTest>
#include <functional>

namespace {
const QString SECOND_MEMBER = QStringLiteral("20000000217");

QString course(const QString& id, const QString& name)
{
    return QStringList{id,  name, "Açıklama", "Salon", "2027-03-01", "2027-03-25", "2027-04-05 09:00:00",
                       "2027-04-06", "30", "12", "k" + id + ".png", "0", "x", "https://example.org/kurs"}
        .join(u'~');
}
const QString COURSES = course("101", "Topraklama") + "|" + course("102", "Aydınlatma");
const QString ONE_COURSE = course("109", "Kablolama");

QString event(const QString& id, const QString& name)
{
    return QStringList{id, "e" + id + ".png", name, "Salon", "7 Nisan 2027 Çarşamba 18:30", "bitiş", "Açıklama", "x"}
        .join(u'~');
}
const QString EVENTS = event("201", "Panel") + "|" + event("202", "Gezi");
const QString ONE_EVENT = event("209", "Tek");
const QString PAST = QStringLiteral("301~p.png~Seminer~Salon~12 Ocak 2027~x~y~z~https://example.org/s~|"
                                    "302~p.png~Söyleşi~Salon~9 Aralık 2026~x~y~z~~");

const QString SURVEYS = QStringLiteral("11~Memnuniyet Anketi|12~Eğitim Anketi");
const QString FOUR = QStringLiteral("1~S1~A~B~C~D|2~S2~A~B~C~D|3~S3~A~B~C~D|4~S4~A~B~C~D");
const QString ONE_QUESTION = QStringLiteral("9~Tek soru~Evet~Hayır~Belki~");

// What is done while the reply is held.
enum class Step {
    Back,               // the member steps back out of the screen
    Reopen,             // and opens it again, for another record where it shows one
    Relogin,            // logs out, and another member logs in
    ReloginFailure,     // the same, and the request then fails in transport
    ReloginUnderThanks  // the survey's thanks are up when the member logs out
};

// A member on the home page, on a screen tall enough for every card and calculator row in view.
struct App : SurveyTest {
    App() : SurveyTest(QSize(640, 2200))
    {
        // The device keeps the member, as a real login leaves it, so that a long pause comes back
        // to the home page within the same login.
        platform.store.values.insert(AppSharedObject::USER_OBJECT_ID, User_db::IDENT_ID);
        User_db::REGISTER = true;
        GeneralSettings::IMG_PATH = QStringLiteral("http://img.example/");
        shell = std::make_unique<NavigationRecorder>(main->shell());
    }

    FakeMemberService& service() { return platform.service; }

    void back()
    {
        platform.lifecycle.pressBack();
        QVERIFY(platform.settle());
    }
    // A return after more than 300 s away: the shell hides every screen and opens the home page.
    void longPause()
    {
        platform.lifecycle.deactivate();
        platform.clock.advance(301 * 1000);
        platform.lifecycle.activate();
        QVERIFY(platform.settle());
        QVERIFY(shown(QStringLiteral("AnaSayfa")));
    }
    // The member logs out from that screen, and another logs in through the shell's login path.
    void relogin(const QString& from)
    {
        navigate(from, NavigationId::OturumuKapat);
        QVERIFY(shown(QStringLiteral("Login")));
        logInMember(SECOND_MEMBER);
        QCOMPARE(User_db::IDENT_ID, SECOND_MEMBER);
    }
    // Releases the oldest held request of the operation, as a transport failure when asked to.
    void release(const QString& op, const QString& body, bool failure = false)
    {
        QVERIFY(failure ? service().releaseFailure(op) : service().release(op, body));
        QVERIFY(platform.settle());
    }
    void tapOn(const DisplayObject* element)
    {
        Tap::at(Tap::centreOf(element));
        QVERIFY(platform.settle());
    }
    int dialogs() const { return int(platform.dialogs.shown.size()); }
    int posts() const { return int(platform.service.posts().size()); }
    bool loader() const { return shown(QStringLiteral("Loader")); }
    // The surveys tile's badge, as the home page holds it.
    static int surveyBadge() { return int(Menu_db::list_ar.value(Menu_db::indexOf(Menu_db::ANKET)).count); }

    // Courses.
    Kurs* kurs() const { return screen<Kurs>(QStringLiteral("Kurs")); }
    KursOku* kursOku() const { return screen<KursOku>(QStringLiteral("KursOku")); }
    QList<DisplayObject*> courseCards() const { return kurs()->kursList()->list_mc->children(); }
    KursOkuListClip* courseBody() const { return kursOku()->kursOkuList()->kursBody(); }
    bool courseBodyShown() const
    {
        return kursOku()->isVisible() && kursOku()->kursOkuList()->isVisible() && courseBody();
    }
    void openCourses() { navigate(QStringLiteral("AnaSayfa"), NavigationId::MenuKursStart); }

    // Events.
    Etkinlik* events() const { return screen<Etkinlik>(QStringLiteral("Etkinlik")); }
    EtkinlikOku* eventDetail() const { return screen<EtkinlikOku>(QStringLiteral("EtkinlikOku")); }
    // The entry row into the past events first, then one card per event.
    QList<DisplayObject*> eventRows() const { return events()->etkinlikList()->list_mc->children(); }
    int pastCards() const { return int(events()->gecmisList()->list_mc->children().size()); }
    EtkinlikOkuListClip* eventBody() const { return eventDetail()->etkinlikOkuList()->etkinlikBody(); }
    bool eventBodyShown() const
    {
        return eventDetail()->isVisible() && eventDetail()->etkinlikOkuList()->isVisible() && eventBody();
    }
    void openEvents() { navigate(QStringLiteral("AnaSayfa"), NavigationId::MenuEtkinlikStart); }

    // Calculators.
    HesapMakinesi* hub() const { return screen<HesapMakinesi>(QStringLiteral("HesapMakinesi")); }
    void openCalculator(int row)
    {
        navigate(QStringLiteral("AnaSayfa"), QStringLiteral("MenuHesapMakinesiStart"));
        tap(QStringLiteral("menu%1").arg(row));
    }
    // The fee form filled with a worked example: every box picked in the native picker, the first
    // service ticked, 150 m2.
    void fillFeeForm()
    {
        const QList<QPair<QString, int>> picks = {{"sube_mc", 0},   {"ilce_mc", 0}, {"yapiGrup_mc", 5},
                                                  {"tasiyici_mc", 1}, {"temel_mc", 0}, {"projeYineleme_mc", 1}};
        for (const auto& [box, option] : picks) {
            tap(box);
            QVERIFY(platform.dialogs.choose(option));
            QVERIFY(platform.settle());
        }
        tap(QStringLiteral("hizmet_mc"));
        tap(QStringLiteral("PickerListClip0"));
        tap(QStringLiteral("tamam_btn"));
        hub()->proje_mc->yapi_st->setText(QStringLiteral("150"));
    }
    QStringList reinforcementFields() const
    {
        const HesapDonati* page = hub()->gdt_mc;
        return {page->field(0)->text(), page->field(1)->text(), page->field(2)->text()};
    }

    std::unique_ptr<NavigationRecorder> shell;
};

// ---- One scenario per request; each runs the step it is given ----------------------------------

// "courselist" is the member's: the last reply of the login decides, shown or hidden.
void courseList(App& app, Step step)
{
    app.service().hold(QStringLiteral("courselist"));
    app.openCourses();
    QVERIFY(app.kurs()->load_mc->isVisible());
    if (step == Step::Back) {
        app.tap(QStringLiteral("back_btn"));
        app.release(QStringLiteral("courselist"), COURSES);
        QVERIFY(!app.shown(QStringLiteral("Kurs")));
        QVERIFY(app.shown(QStringLiteral("AnaSayfa")));
        QCOMPARE(Kurs_db::list_ar.size(), 2);
        QCOMPARE(app.courseCards().size(), 2);
        QCOMPARE(app.kurs()->state(), Kurs::State::List);
        return;
    }
    if (step == Step::Reopen) {
        app.tap(QStringLiteral("back_btn"));
        app.openCourses();
        app.release(QStringLiteral("courselist"), COURSES);
        QCOMPARE(app.courseCards().size(), 2);
        QVERIFY(app.kurs()->kursList()->isVisible());
        app.release(QStringLiteral("courselist"), ONE_COURSE);
        QCOMPARE(app.courseCards().size(), 1);
        QCOMPARE(Kurs_db::list_ar.at(0).id, QStringLiteral("109"));
        return;
    }
    app.relogin(QStringLiteral("Kurs"));
    app.openCourses();
    QCOMPARE(app.service().last(QStringLiteral("courselist")).value(QStringLiteral("identid")), SECOND_MEMBER);
    const int dialogs = app.dialogs();
    const int posts = app.posts();
    app.release(QStringLiteral("courselist"), COURSES, step == Step::ReloginFailure);   // the first member's
    QVERIFY(Kurs_db::list_ar.isEmpty());
    QCOMPARE(app.courseCards().size(), 0);
    QCOMPARE(app.kurs()->state(), Kurs::State::Loading);
    QVERIFY(app.kurs()->load_mc->isVisible());
    QCOMPARE(app.dialogs(), dialogs);
    QCOMPARE(app.posts(), posts);
    app.release(QStringLiteral("courselist"), ONE_COURSE);
    QCOMPARE(app.courseCards().size(), 1);
}

// "coursestatus" is the opening's: it speaks of the course copied when the detail opened.
void courseStatus(App& app, Step step)
{
    app.service().reply(QStringLiteral("courselist"), COURSES);
    app.openCourses();
    app.service().hold(QStringLiteral("coursestatus"));
    app.tapOn(app.courseCards().at(0));
    QVERIFY(app.shown(QStringLiteral("KursOku")));
    if (step == Step::Back || step == Step::Reopen) {
        app.tap(QStringLiteral("back_btn"));
        if (step == Step::Reopen)
            app.tapOn(app.courseCards().at(1));
        app.release(QStringLiteral("coursestatus"), QStringLiteral("r=1"));
        QVERIFY(!app.courseBodyShown());
        QCOMPARE(Kurs_db::list_ar.at(0).my, QStringLiteral("0"));
        QCOMPARE(Kurs_db::list_ar.at(1).my, QStringLiteral("0"));
        if (step == Step::Back) {
            QVERIFY(!app.shown(QStringLiteral("KursOku")));
            QVERIFY(!app.courseBody());
            QVERIFY(app.kurs()->kursList()->isVisible());
            return;
        }
        // The second course's own answer builds its body.
        app.release(QStringLiteral("coursestatus"), QStringLiteral("r=1"));
        QVERIFY(app.courseBodyShown());
        QCOMPARE(app.courseBody()->header.name_txt->text(), QStringLiteral("Aydınlatma"));
        QCOMPARE(Kurs_db::list_ar.at(1).my, QStringLiteral("1"));
        return;
    }
    app.relogin(QStringLiteral("KursOku"));
    const int posts = app.posts();
    app.release(QStringLiteral("coursestatus"), QStringLiteral("r=1"), step == Step::ReloginFailure);
    QVERIFY(!app.shown(QStringLiteral("KursOku")));
    QVERIFY(!app.courseBody());
    QCOMPARE(Kurs_db::list_ar.at(0).my, QStringLiteral("0"));
    QCOMPARE(app.posts(), posts);
}

// "eventlist" is the opening's: every opening asks afresh.
void eventList(App& app, Step step)
{
    app.service().hold(QStringLiteral("eventlist"));
    app.openEvents();
    if (step == Step::Relogin || step == Step::ReloginFailure)
        app.relogin(QStringLiteral("Etkinlik"));
    else
        app.tap(QStringLiteral("back_btn"));
    if (step != Step::Back)
        app.openEvents();
    const int dialogs = app.dialogs();
    app.release(QStringLiteral("eventlist"), ONE_EVENT, step == Step::ReloginFailure);
    QVERIFY(Etkinlik_db::list_ar.isEmpty());
    QCOMPARE(app.eventRows().size(), 0);
    QCOMPARE(app.events()->eventsState(), Etkinlik::State::Loading);
    QCOMPARE(app.dialogs(), dialogs);
    if (step == Step::Back) {
        QVERIFY(!app.shown(QStringLiteral("Etkinlik")));
        return;
    }
    QVERIFY(app.events()->load_mc->isVisible());
    app.release(QStringLiteral("eventlist"), EVENTS);
    QCOMPARE(app.eventRows().size(), 3);
    QVERIFY(app.events()->etkinlikList()->isVisible());
}

// "pastevents" is the opening's, like the events.
void pastEvents(App& app, Step step)
{
    app.service().reply(QStringLiteral("eventlist"), EVENTS);
    app.openEvents();
    app.service().hold(QStringLiteral("pastevents"));
    app.tapOn(app.eventRows().at(0));
    QVERIFY(app.events()->pastMode());
    if (step == Step::Relogin || step == Step::ReloginFailure) {
        app.relogin(QStringLiteral("Etkinlik"));
    } else {
        app.tap(QStringLiteral("back_btn"));   // out of past mode
        app.tap(QStringLiteral("back_btn"));   // and out of the screen
    }
    QVERIFY(!app.shown(QStringLiteral("Etkinlik")));
    if (step == Step::Reopen) {
        app.openEvents();
        app.tapOn(app.eventRows().at(0));
    }
    const int dialogs = app.dialogs();
    app.release(QStringLiteral("pastevents"), PAST, step == Step::ReloginFailure);
    QVERIFY(Etkinlik_db::gecmis_ar.isEmpty());
    QCOMPARE(app.pastCards(), 0);
    QCOMPARE(app.dialogs(), dialogs);
    if (step != Step::Reopen)
        return;
    QCOMPARE(app.events()->pastState(), Etkinlik::State::Loading);
    app.release(QStringLiteral("pastevents"), PAST);
    QCOMPARE(app.pastCards(), 2);
    QVERIFY(app.events()->gecmisList()->isVisible());
}

// "eventstatus" is the opening's: the attendance of the event copied when the detail opened.
void eventStatus(App& app, Step step)
{
    app.service().reply(QStringLiteral("eventlist"), EVENTS);
    app.openEvents();
    app.service().hold(QStringLiteral("eventstatus"));
    app.tapOn(app.eventRows().at(1));   // Panel
    QVERIFY(app.shown(QStringLiteral("EtkinlikOku")));
    if (step == Step::Relogin || step == Step::ReloginFailure) {
        app.relogin(QStringLiteral("EtkinlikOku"));
    } else {
        app.tap(QStringLiteral("back_btn"));
        if (step == Step::Reopen)
            app.tapOn(app.eventRows().at(2));   // Gezi
    }
    const int posts = app.posts();
    app.release(QStringLiteral("eventstatus"), QStringLiteral("1~1:50~2:50"), step == Step::ReloginFailure);
    QVERIFY(!app.eventBodyShown());
    QCOMPARE(Etkinlik_db::list_ar.at(0).my, QStringLiteral("0"));
    QCOMPARE(Etkinlik_db::list_ar.at(0).katilim, QStringLiteral("0"));
    QCOMPARE(app.posts(), posts);
    if (step != Step::Reopen) {
        QVERIFY(!app.shown(QStringLiteral("EtkinlikOku")));
        QVERIFY(!app.eventBody());
        // Back after that posts no attendance for a body that was never built.
        QCOMPARE(app.service().count(QStringLiteral("seteventstatus")), 0);
        return;
    }
    app.release(QStringLiteral("eventstatus"), QStringLiteral("2~1:4~2:3"));
    QVERIFY(app.eventBodyShown());
    QCOMPARE(app.eventBody()->header.name_txt->text(), QStringLiteral("Gezi"));
    QCOMPARE(app.eventBody()->gidenler_txt->text(), QStringLiteral("4 Kişi"));
    QCOMPARE(Etkinlik_db::list_ar.at(1).my, QStringLiteral("2"));
}

// "seteventstatus" is the application's: posted as the detail closes, nobody waits for it.
void attendanceSave(App& app, Step)
{
    app.service().reply(QStringLiteral("eventlist"), EVENTS);
    app.service().reply(QStringLiteral("eventstatus"), QStringLiteral("0~1:12~2:5"));
    app.openEvents();
    app.tapOn(app.eventRows().at(1));
    const QPointF band = Tap::centreOf(app.eventBody()->katilim_btn);
    Tap::at(QPointF(Stage::current()->size().width() * 0.1, band.y()));
    QVERIFY(app.platform.settle());
    app.service().hold(QStringLiteral("seteventstatus"));
    app.tap(QStringLiteral("back_btn"));
    QCOMPARE(app.service().count(QStringLiteral("seteventstatus")), 1);
    const auto saved = app.service().last(QStringLiteral("seteventstatus"));
    QCOMPARE(saved.value(QStringLiteral("identid")), Crypto::encrypt(QStringLiteral("10000000146")));
    QCOMPARE(saved.value(QStringLiteral("status")), Crypto::encrypt(QStringLiteral("1")));
    app.relogin(QStringLiteral("Etkinlik"));
    const int dialogs = app.dialogs();
    const int posts = app.posts();
    app.release(QStringLiteral("seteventstatus"), QStringLiteral("r=1"));
    QCOMPARE(app.dialogs(), dialogs);
    QCOMPARE(app.posts(), posts);
    QVERIFY(app.shown(QStringLiteral("AnaSayfa")));
}

// "surveylist" is the member's: applied whenever it comes within the login, badge included.
void surveyList(App& app, Step step)
{
    app.service().hold(QStringLiteral("surveylist"));
    app.navigate(QStringLiteral("AnaSayfa"), NavigationId::MenuAnketStart);
    if (step == Step::Back) {
        app.tap(QStringLiteral("back_btn"));
        app.release(QStringLiteral("surveylist"), SURVEYS);
        QVERIFY(app.shown(QStringLiteral("AnaSayfa")));
        QCOMPARE(Anket_db::list_ar.size(), 2);
        QCOMPARE(App::surveyBadge(), 2);
        return;
    }
    if (step == Step::Reopen) {
        app.tap(QStringLiteral("back_btn"));
        app.navigate(QStringLiteral("AnaSayfa"), NavigationId::MenuAnketStart);
        app.release(QStringLiteral("surveylist"), SURVEYS);
        QVERIFY(app.list()->anketList()->isVisible());
        app.release(QStringLiteral("surveylist"), QStringLiteral("31~Gezi Anketi"));
        QCOMPARE(Anket_db::list_ar.size(), 1);
        QCOMPARE(Anket_db::list_ar.at(0).id, QStringLiteral("31"));
        return;
    }
    app.relogin(QStringLiteral("Anket"));
    const int badge = App::surveyBadge();
    const int dialogs = app.dialogs();
    app.release(QStringLiteral("surveylist"), SURVEYS, step == Step::ReloginFailure);
    QVERIFY(Anket_db::list_ar.isEmpty());
    QCOMPARE(App::surveyBadge(), badge);
    QCOMPARE(app.badge(Menu_db::ANKET), QString());
    QVERIFY(!app.shown(QStringLiteral("Anket")));
    QVERIFY(!app.list()->anketList()->isVisible());
    QCOMPARE(app.dialogs(), dialogs);
}

// "surveyquestions" is the opening's: the questions of the survey copied when the pages opened.
void surveyQuestions(App& app, Step step)
{
    app.openList(SURVEYS);
    app.service().hold(QStringLiteral("surveyquestions"));
    app.openSurvey(0);
    QVERIFY(app.loader());
    if (step == Step::Relogin || step == Step::ReloginFailure) {
        app.relogin(QStringLiteral("AnketOku"));
    } else if (step == Step::Back) {
        app.back();   // the back key works under the overlay
        QVERIFY(app.shown(QStringLiteral("Anket")));
        QVERIFY(app.loader());
    } else {
        // Survey B, once a long pause took the overlay down with every screen.
        app.longPause();
        QVERIFY(!app.loader());
        app.openList(SURVEYS);
        app.openSurvey(1);
        QVERIFY(app.loader());
    }
    const int dialogs = app.dialogs();
    app.release(QStringLiteral("surveyquestions"), FOUR, step == Step::ReloginFailure);   // survey A's
    QVERIFY(Anket_db::soru_ar.isEmpty());
    QVERIFY(app.pages()->name_txt->text().isEmpty());
    QCOMPARE(app.pages()->dots()->pages(), 0);
    QVERIFY(!app.view()->isVisible());
    QCOMPARE(app.dialogs(), dialogs);
    if (step != Step::Reopen) {
        QVERIFY(!app.loader());
        QVERIFY(!app.shown(QStringLiteral("AnketOku")));
        return;
    }
    // B's overlay stays until B's own questions come.
    QVERIFY(app.loader());
    app.release(QStringLiteral("surveyquestions"), ONE_QUESTION);
    QVERIFY(!app.loader());
    QCOMPARE(app.pages()->name_txt->text(), QStringLiteral("Eğitim Anketi"));
    QCOMPARE(Anket_db::soru_ar.size(), 1);
    QCOMPARE(app.pages()->dots()->pages(), 1);
    app.choose('a');
    app.platform.dialogs.setAvailable(false);
    app.tapNext();
    QCOMPARE(app.service().last(QStringLiteral("surveyanswer")).value(QStringLiteral("surveyid")), QStringLiteral("12"));
    QCOMPARE(app.service().last(QStringLiteral("surveyanswer")).value(QStringLiteral("answers")), QStringLiteral("A"));
}

// "surveyanswer" is the member's: the service took the answers, so the thanks are told even after
// the member left, and their closing opens the list fetched again; never after a logout.
void surveyAnswer(App& app, Step step)
{
    app.openList(SURVEYS);
    app.openSurvey(0, ONE_QUESTION);
    app.choose('c');
    app.service().hold(QStringLiteral("surveyanswer"));
    app.tapNext();
    QVERIFY(app.loader());
    Anket_db::list_refresh = false;
    if (step == Step::Back || step == Step::Reopen) {
        if (step == Step::Back) {
            app.back();
        } else {
            app.longPause();
            app.openList(SURVEYS);
            app.openSurvey(1, ONE_QUESTION);
            QCOMPARE(app.pages()->name_txt->text(), QStringLiteral("Eğitim Anketi"));
        }
        app.service().clearRequests();
        const int closes = app.shell->count(NavigationId::AnketOkuClose);
        app.release(QStringLiteral("surveyanswer"), QStringLiteral("r=s"));
        QVERIFY(Anket_db::list_refresh);
        QVERIFY(!app.loader());
        QCOMPARE(app.platform.dialogs.current().title, QStringLiteral("Anket Bitti"));
        QVERIFY(app.platform.dialogs.answer(QStringLiteral("Kapat")));
        QVERIFY(app.platform.settle());
        QCOMPARE(app.shell->count(NavigationId::AnketOkuClose), closes + 1);
        QVERIFY(app.shown(QStringLiteral("Anket")));
        QVERIFY(!app.shown(QStringLiteral("AnketOku")));
        QCOMPARE(app.service().count(QStringLiteral("surveylist")), 1);
        return;
    }
    if (step == Step::ReloginUnderThanks) {
        app.release(QStringLiteral("surveyanswer"), QStringLiteral("r=s"));
        QCOMPARE(app.platform.dialogs.current().title, QStringLiteral("Anket Bitti"));
        Anket_db::list_refresh = false;
    }
    app.relogin(QStringLiteral("AnketOku"));
    Anket_db::list_refresh = false;   // the logout marks the member lists for reloading
    const int closes = app.shell->count(NavigationId::AnketOkuClose);
    const int dialogs = app.dialogs();
    if (step == Step::ReloginUnderThanks) {
        QVERIFY(app.platform.dialogs.answer(QStringLiteral("Kapat")));
        QVERIFY(app.platform.settle());
    } else {
        app.release(QStringLiteral("surveyanswer"), QStringLiteral("r=s"), step == Step::ReloginFailure);
        QCOMPARE(app.dialogs(), dialogs);
    }
    QVERIFY(!Anket_db::list_refresh);
    QCOMPARE(app.shell->count(NavigationId::AnketOkuClose), closes);
    QVERIFY(!app.shown(QStringLiteral("Anket")));
    QVERIFY(app.shown(QStringLiteral("AnaSayfa")));
    QCOMPARE(app.posts(), 0);
}

// "gethesap" belongs to the converter's opening: hidden, the page still takes it; opened again, it
// shows only its own.
void conversion(App& app, Step step)
{
    app.openCalculator(8);   // areas
    HesapAlan* page = app.hub()->alan_mc;
    QVERIFY(page->isVisible());
    app.service().hold(QStringLiteral("gethesap"));
    app.tap(QStringLiteral("cevir_btn"));
    if (step == Step::Relogin || step == Step::ReloginFailure) {
        app.relogin(QStringLiteral("HesapMakinesi"));
        app.openCalculator(8);
    } else {
        app.back();
        QVERIFY(!page->isVisible());
        if (step == Step::Reopen)
            app.openCalculator(8);
    }
    app.release(QStringLiteral("gethesap"), QStringLiteral("42"), step == Step::ReloginFailure);
    if (step == Step::Back) {
        QCOMPARE(page->resultText(), QStringLiteral("42"));
        app.openCalculator(8);
        QVERIFY(!page->resultShown());
        return;
    }
    QVERIFY(page->isVisible());
    QVERIFY(!page->resultShown());
    QCOMPARE(page->resultText(), QStringLiteral("1"));
    // This opening's own conversion shows.
    app.tap(QStringLiteral("cevir_btn"));
    app.release(QStringLiteral("gethesap"), QStringLiteral("43"));
    QVERIFY(page->resultShown());
    QCOMPARE(page->resultText(), QStringLiteral("43"));
}

// "gdt" is the member's: every reply of the login fills in by the fields as they are, hidden or not.
void reinforcement(App& app, Step step)
{
    app.openCalculator(1);
    HesapDonati* page = app.hub()->gdt_mc;
    for (int i = 0; i < 3; ++i)
        page->field(i)->setText(QStringList{"0", "12", "4"}.at(i));
    app.service().hold(QStringLiteral("gdt"));
    app.tap(QStringLiteral("cevir_btn"));
    if (step == Step::Back || step == Step::Reopen) {
        app.back();
        if (step == Step::Reopen)
            app.openCalculator(1);
        app.release(QStringLiteral("gdt"), QStringLiteral("4.52"));
        QCOMPARE(app.reinforcementFields(),
                 step == Step::Back ? QStringList({"4.52", "12", "4"}) : QStringList({"4.52", "0", "0"}));
        QVERIFY(page->resultText().startsWith(QStringLiteral("4.52 ")));
        QCOMPARE(page->isVisible(), step == Step::Reopen);
        QCOMPARE(page->field(0)->isVisible(), step == Step::Reopen);
        return;
    }
    app.relogin(QStringLiteral("HesapMakinesi"));
    app.openCalculator(1);
    const int dialogs = app.dialogs();
    app.release(QStringLiteral("gdt"), QStringLiteral("4.52"), step == Step::ReloginFailure);
    QCOMPARE(app.reinforcementFields(), QStringList({"0", "0", "0"}));
    QVERIFY(!page->resultShown());
    QCOMPARE(app.dialogs(), dialogs);
}

// "getpuo" is the fee form's opening: the rate is for the form as it was filled.
void feeRate(App& app, Step step)
{
    app.openCalculator(0);
    HesapProjeBedel* form = app.hub()->proje_mc;
    app.fillFeeForm();
    app.service().hold(QStringLiteral("getpuo"));
    app.tap(QStringLiteral("hesapla_btn"));
    QVERIFY(app.loader());
    if (step == Step::Back) {
        app.back();
        QVERIFY(!form->isVisible());
        QVERIFY(app.loader());
    } else if (step == Step::Reopen) {
        // The overlay went with the long pause; the form opened afresh asks again.
        app.longPause();
        app.openCalculator(0);
        app.fillFeeForm();
        app.tap(QStringLiteral("hesapla_btn"));
        QVERIFY(app.loader());
    } else {
        app.relogin(QStringLiteral("HesapMakinesi"));
        app.openCalculator(0);
    }
    const int dialogs = app.dialogs();
    app.release(QStringLiteral("getpuo"), QStringLiteral("2.5"), step == Step::ReloginFailure);
    QVERIFY(!app.hub()->projeSonuc_mc->isVisible());
    QVERIFY(Hesap_db::projeUcreti.isEmpty());
    QCOMPARE(app.dialogs(), dialogs);
    if (step == Step::Back) {
        QVERIFY(!app.loader());
        QVERIFY(!form->yapi_st->isVisible());
        return;
    }
    if (step != Step::Reopen) {
        QVERIFY(!app.loader());
        QCOMPARE(form->sube_txt->text(), HesapProjeBedel::SECINIZ);
        return;
    }
    // The overlay of the second request stays until its own reply, which shows the result.
    QVERIFY(app.loader());
    app.release(QStringLiteral("getpuo"), QStringLiteral("2.5"));
    QVERIFY(!app.loader());
    QVERIFY(app.hub()->projeSonuc_mc->isVisible());
    QVERIFY(!Hesap_db::projeUcreti.isEmpty());
}

using Scenario = std::function<void(App&, Step)>;

const QHash<QString, Scenario>& scenarios()
{
    static const QHash<QString, Scenario> all = {
        {"courselist", courseList},         {"coursestatus", courseStatus},
        {"eventlist", eventList},           {"pastevents", pastEvents},
        {"eventstatus", eventStatus},       {"seteventstatus", attendanceSave},
        {"surveylist", surveyList},         {"surveyquestions", surveyQuestions},
        {"surveyanswer", surveyAnswer},     {"gethesap", conversion},
        {"gdt", reinforcement},             {"getpuo", feeRate},
    };
    return all;
}
}  // namespace

Q_DECLARE_METATYPE(Step)

class TestRequestLives : public QObject {
    Q_OBJECT
private slots:
    void lateReply_data();
    void lateReply();
};

void TestRequestLives::lateReply_data()
{
    QTest::addColumn<QString>("op");
    QTest::addColumn<Step>("step");
    const auto row = [](const char* name, const char* op, Step step) { QTest::newRow(name) << QString(op) << step; };

    row("course list: back, the hidden list still rebuilt (kept)", "courselist", Step::Back);
    row("course list: reopened, the last reply decides (kept)", "courselist", Step::Reopen);
    row("course list: another member", "courselist", Step::Relogin);
    row("course list: another member, failure", "courselist", Step::ReloginFailure);
    row("course detail: back", "coursestatus", Step::Back);
    row("course detail: another course", "coursestatus", Step::Reopen);
    row("course detail: another member", "coursestatus", Step::Relogin);
    row("course detail: another member, failure", "coursestatus", Step::ReloginFailure);

    row("events: back", "eventlist", Step::Back);
    row("events: reopened", "eventlist", Step::Reopen);
    row("events: another member", "eventlist", Step::Relogin);
    row("events: another member, failure", "eventlist", Step::ReloginFailure);
    row("past events: back", "pastevents", Step::Back);
    row("past events: reopened", "pastevents", Step::Reopen);
    row("past events: another member", "pastevents", Step::Relogin);
    row("past events: another member, failure", "pastevents", Step::ReloginFailure);
    row("event detail: back", "eventstatus", Step::Back);
    row("event detail: another event", "eventstatus", Step::Reopen);
    row("event detail: another member", "eventstatus", Step::Relogin);
    row("event detail: another member, failure", "eventstatus", Step::ReloginFailure);
    row("attendance save: another member", "seteventstatus", Step::Relogin);

    row("survey list: back, list and badge still set (kept)", "surveylist", Step::Back);
    row("survey list: reopened, the last reply decides (kept)", "surveylist", Step::Reopen);
    row("survey list: another member", "surveylist", Step::Relogin);
    row("survey list: another member, failure", "surveylist", Step::ReloginFailure);
    row("survey pages: back", "surveyquestions", Step::Back);
    row("survey pages: survey B opened after a long pause", "surveyquestions", Step::Reopen);
    row("survey pages: another member", "surveyquestions", Step::Relogin);
    row("survey pages: another member, failure", "surveyquestions", Step::ReloginFailure);
    row("survey answers: back, the thanks still told (kept)", "surveyanswer", Step::Back);
    row("survey answers: another survey open, the thanks still told (kept)", "surveyanswer", Step::Reopen);
    row("survey answers: another member", "surveyanswer", Step::Relogin);
    row("survey answers: another member, failure", "surveyanswer", Step::ReloginFailure);
    row("survey answers: thanks closed after another member's login", "surveyanswer", Step::ReloginUnderThanks);

    row("converter: back, the hidden result still filled (kept)", "gethesap", Step::Back);
    row("converter: reopened", "gethesap", Step::Reopen);
    row("converter: another member", "gethesap", Step::Relogin);
    row("converter: another member, failure", "gethesap", Step::ReloginFailure);
    row("reinforcement: back, the hidden fields still filled (kept)", "gdt", Step::Back);
    row("reinforcement: reopened, filled as the fields are then (kept)", "gdt", Step::Reopen);
    row("reinforcement: another member", "gdt", Step::Relogin);
    row("reinforcement: another member, failure", "gdt", Step::ReloginFailure);
    row("fee form: back", "getpuo", Step::Back);
    row("fee form: reopened after a long pause", "getpuo", Step::Reopen);
    row("fee form: another member", "getpuo", Step::Relogin);
    row("fee form: another member, failure", "getpuo", Step::ReloginFailure);
}

void TestRequestLives::lateReply()
{
    QFETCH(QString, op);
    QFETCH(Step, step);
    App app;
    const Scenario run = scenarios().value(op);
    QVERIFY(run);
    run(app, step);
}

QTEST_MAIN(TestRequestLives)
#include "test_request_lives_4_6.moc"
