// One walk through the whole app, through real HTTP on the loopback interface against the demo
// member service, the way a member goes: the login screen typed in, then from the home grid every
// tile and the title bar's two places, each screen's main action done once and the back key
// pressed until the grid is drawn again, then logout from the account page. Every request the app
// posts is kept, so each action is checked by the fields it sent; each screen by a text it shows.
// A picture of each screen goes to $ZUK_TEST_ARTEFACTS, at two screen sizes.
#include "DemoRequest.h"
#include "component/PictureArea/PictureArea.h"
#include "component/ReplyBar/ReplyBar.h"
#include "component/ScrollList/ListView.h"
#include "data/Hesap_db.h"
#include "data/SSS_db.h"
#include "data/Tags_db.h"
#include "data/User_db.h"
#include "objects/EmptyState.h"
#include "platform/Platform.h"
#include "platform/display/NativeTextField.h"
#include "platform/display/TextLabel.h"
#include "screens/Anket.h"
#include "screens/AnketList.h"
#include "screens/AnketOku.h"
#include "screens/AnketSoru.h"
#include "screens/Bildirim.h"
#include "screens/BildirimAyarlari.h"
#include "screens/BildirimAyarlariList.h"
#include "screens/BildirimList.h"
#include "screens/Etkinlik.h"
#include "screens/EtkinlikList.h"
#include "screens/EtkinlikOku.h"
#include "screens/EtkinlikOkuList.h"
#include "screens/FetchedListScreen.h"
#include "screens/Help.h"
#include "screens/Hesabim.h"
#include "screens/HesapAlan.h"
#include "screens/HesapDonati.h"
#include "screens/HesapGDT.h"
#include "screens/HesapMakinesi.h"
#include "screens/HesapMakinesiList.h"
#include "screens/HesapProjeBedel.h"
#include "screens/HesapProjeSonuc.h"
#include "screens/Inbox.h"
#include "screens/InboxList.h"
#include "screens/InboxMenu.h"
#include "screens/InboxMenuList.h"
#include "screens/InboxNew.h"
#include "screens/InboxRead.h"
#include "screens/InboxReadList.h"
#include "screens/Kurs.h"
#include "screens/KursList.h"
#include "screens/KursOku.h"
#include "screens/KursOkuList.h"
#include "screens/Login.h"
#include "screens/SSS.h"
#include "screens/SSSList.h"
#include "screens/SSSOku.h"
#include "screens/SSSOkuList.h"
#include "screens/Uyari.h"
#include "screens/UyariList.h"
#include "screens/list/EtkinlikListClip.h"
#include "screens/list/EtkinlikOkuListClip.h"
#include "screens/list/InboxListClip.h"
#include "screens/list/InboxReadListClip.h"
#include "screens/list/KursListClip.h"
#include "screens/list/KursOkuListClip.h"
#include "screens/list/MenuListClip.h"
#include "screens/list/SSSListClip.h"
#include "support/DemoRoad.h"
#include "support/Tap.h"
#include "utils/AppSharedObject.h"
#include "utils/FormField.h"
#include <QtTest>

namespace {
using Fields = QList<QPair<QString, QString>>;

// The app's own transport, with every form it posts kept in the order it went.
class PostLog : public HttpTransport {
public:
    // The real transport is borrowed: this class keeps the pointer and never deletes it, so it
    // must outlive the log.
    explicit PostLog(HttpTransport* real) : m_real(real) {}

    // The request is recorded before it is passed on, so it is already in the list when the reply
    // reaches the app. Address, content type and body go through unchanged, and the callback is
    // moved to the real transport, which makes the reply itself.
    void post(const QUrl& url, const QByteArray& contentType, const QByteArray& body, Done done) override
    {
        posted << DemoRequest::fromFormBody(body);
        m_real->post(url, contentType, body, std::move(done));
    }
    // GET requests pass straight through without being recorded, so counts taken from the log,
    // such as the two conversions or the single attendance change, are counts of posts alone.
    void get(const QUrl& url, Done done) override { m_real->get(url, std::move(done)); }

    // The operations posted since the last call, and forgets them.
    QStringList take()
    {
        // The taken batch replaces the previous one in m_seen, and fields() looks there. Call
        // take() first and then fields(); a second take() with nothing posted in between leaves
        // fields() with nothing to find.
        QStringList operations;
        for (const DemoRequest& request : std::as_const(posted))
            operations << request.operation();
        m_seen = posted;
        posted.clear();
        return operations;
    }
    // The fields of the last request of that operation among those just taken; empty when none.
    Fields fields(const QString& operation) const
    {
        // Searched from the newest backwards, so a repeated operation gives its latest request.
        // The unit converter posts gethesap twice, for instance, and the check there reads the
        // second one.
        for (auto it = m_seen.crbegin(); it != m_seen.crend(); ++it)
            if (it->operation() == operation)
                return it->fields();
        // An empty list makes a comparison with expected fields fail in the normal way, and
        // value(n) on it yields an empty pair instead of reading out of range.
        return {};
    }

    // Lets the owner of the log put the wrapped transport back when the log goes away.
    HttpTransport* real() const { return m_real; }
    // Open to the tests so that a wait can look at the number of posts so far without taking them.
    QList<DemoRequest> posted;

private:
    HttpTransport* m_real;
    // The batch handed out by the last take(), kept so that its fields can still be examined after
    // posted has been cleared.
    QList<DemoRequest> m_seen;
};

// Depth-first search below root for a label whose whole text equals the given one; part of a
// longer text does not match. The visibility of root itself is not looked at, so the caller has to
// check that, as showing() does.
bool showsText(const DisplayObject* root, const QString& text)
{
    for (const DisplayObject* child : root->children()) {
        // A hidden child is skipped with everything under it, so text that exists but is not
        // displayed does not count as shown.
        if (!child->isVisible())
            continue;
        // The cast gives null for anything that is not a label; such a child is still searched for
        // labels inside it.
        const auto* label = dynamic_cast<const TextLabel*>(child);
        if ((label && label->text() == text) || showsText(child, text))
            return true;
    }
    return false;
}

// Joins the demo setup of the base with a log on its transport, and adds the questions about
// screens, lists and dialogs that the walk keeps asking. One object serves one run of the walk.
struct Walk : DemoRoad {
    // The base is constructed before the member, so the log wraps the transport that is current
    // once DemoRoad has set itself up.
    explicit Walk(const QSize& size) : DemoRoad(size, false), log(Platform::current().http)
    {
        // A copy of the current platform is changed in one field and installed again, which leaves
        // the other services as the base set them.
        Platform withLog = Platform::current();
        withLog.http = &log;
        Platform::install(withLog);
    }
    // The platform must stop pointing at the log before the log is destroyed. This body runs
    // before the members and the base are torn down, so the real transport is back by then. If
    // another transport has been installed meanwhile, it is left alone.
    ~Walk()
    {
        Platform real = Platform::current();
        if (real.http == &log) {
            real.http = log.real();
            Platform::install(real);
        }
    }

    // Lets frames go by as well, for what lands on a frame (a picture fitted to its card).
    bool waitWithFrames(const std::function<bool()>& condition)
    {
        // The fake clock moves on by one frame before each look at the condition, so work that is
        // due on a frame gets its turn while waiting.
        return waitFor([&] {
            platform.clock.advance(FakeClock::FRAME_MS);
            return condition();
        });
    }
    // A drawn grid is not enough: the register flag has to be set as well, so a grid without a
    // signed-in state does not pass.
    bool gridBack() const { return gridDrawn() && User_db::REGISTER; }
    // The screen of that name is drawn and shows this text somewhere on it.
    bool showing(const QString& name, const QString& text) const
    {
        // The order matters: the tree is searched only after the screen is known to be displayed,
        // which covers the visibility of the root that showsText() ignores.
        return shown(name) && showsText(screen(name), text);
    }
    // For the screens built on FetchedListScreen. The screen is used without a null check, so the
    // name must belong to one of that type.
    ListView* listOf(const QString& name) const { return screen<FetchedListScreen>(name)->listView(); }
    // Rows are the children of the list's inner clip, counted from 0. A position outside the range
    // gives null, which tapRow() turns into a test failure.
    DisplayObject* row(ListView* list, int position) const { return list->list_mc->children().value(position); }
    // A hidden list counts as having no rows, so waiting for a number of rows also waits for the
    // list to be displayed.
    int rows(ListView* list) const { return list->isVisible() ? int(list->list_mc->numChildren()) : 0; }
    // Failed checks in here return from this helper, which is why it returns void. The position is
    // the failure message, so a row that was not found shows up as its number.
    void tapRow(ListView* list, int position)
    {
        DisplayObject* clip = row(list, position);
        QVERIFY2(clip, qPrintable(QString::number(position)));
        Tap::at(Tap::centreOf(clip));
        // Lets the effects of the tap finish, so callers can check an opened address or a changed
        // row directly, without a wait of their own.
        QVERIFY(platform.settle());
    }
    // Whether a dialog is open is asked first, because the current dialog is read only when there
    // is one.
    bool dialogShown(const QString& message) const
    {
        return platform.dialogs.isOpen() && platform.dialogs.current().message == message;
    }
    // The prefix keeps these pictures under their own names, for example walk_login.
    void picture(const QString& name) { savePicture(QStringLiteral("walk_") + name); }

    // Held by value, so it lives exactly as long as the walk. The installed platform points at it,
    // hence the restoring in the destructor.
    PostLog log;
};
}  // namespace

class TestE2eWalk : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs this with the slot of the same name without the suffix and runs that slot once
    // for each row added here.
    void everyScreenOnce_data();
    void everyScreenOnce();
};

void TestE2eWalk::everyScreenOnce_data()
{
    QTest::addColumn<QSize>("size");
    // The row's name appears in the test output, which tells at which screen size a check failed.
    QTest::newRow("640x1136") << QSize(640, 1136);
    QTest::newRow("1080x1920") << QSize(1080, 1920);
}

void TestE2eWalk::everyScreenOnce()
{
    QFETCH(QSize, size);
    // Built anew for each size, so the second run begins at the login screen again and does not
    // continue from the first.
    Walk road(size);
    const QString& MEMBER = DemoRoad::MEMBER;

    // The login screen, typed in as a member does.
    auto* login = road.screen<Login>(QStringLiteral("Login"));
    // The screen object can be looked up before it is displayed, so typing waits until it is
    // visible.
    QVERIFY(road.waitFor([&] { return login->isVisible(); }));
    login->identityField()->field()->typeText(MEMBER);
    login->passwordField()->field()->typeText(DemoRoad::PASSWORD);
    road.picture(QStringLiteral("login"));
    QVERIFY(Tap::on(QStringLiteral("giris_btn")));
    QVERIFY(road.waitFor([&] { return road.gridBack(); }));
    // No dialog of any kind may have appeared up to here, so a login that only succeeded after an
    // alert would fail.
    QVERIFY(road.platform.dialogs.shown.isEmpty());
    QStringList posted = road.log.take();
    // Login has to be the first request; the ones after it are checked further down without regard
    // to their order.
    QCOMPARE(posted.first(), QStringLiteral("login"));
    // Compares names, values and order of the fields together, so an extra, missing or moved field
    // fails as well.
    QCOMPARE(road.log.fields(QStringLiteral("login")),
             (Fields{{"do", "login"}, {"deviceid", User_db::DEVICE_ID}, {"token", User_db::TOKEN}, {"platform", "iOS"},
                     {"identid", MEMBER}, {"pwd", DemoRoad::PASSWORD}}));
    // These must all have been posted by the time the grid is drawn, in whatever order. On failure
    // the message lists the operations that were really posted.
    for (const char* step : {"profile", "contactlist", "simitb", "surveylist", "checkinbox", "checknotification"})
        QVERIFY2(posted.contains(QLatin1String(step)), qPrintable(posted.join(' ')));
    // Looks at the second field alone, the identity, because the whole request is not the point
    // here.
    QCOMPARE(road.log.fields(QStringLiteral("profile")).value(1), (QPair<QString, QString>{"identid", MEMBER}));
    QVERIFY(road.showing(QStringLiteral("AnaSayfa"), QStringLiteral("Hesaplama Araçları")));
    road.picture(QStringLiteral("home"));

    // Messages: the training office's thread read and answered, then a first message to an
    // office without any.
    {
        // The three screens are looked up once, before any is opened, and the same objects are
        // used through the whole section.
        auto* offices = road.screen<InboxMenu>(QStringLiteral("InboxMenu"));
        auto* inbox = road.screen<Inbox>(QStringLiteral("Inbox"));
        auto* thread = road.screen<InboxRead>(QStringLiteral("InboxRead"));
        const auto conversations = [&] { return road.rows(inbox->list()); };
        // The inbox is ready when it displays either conversations or its empty state. Waiting for
        // rows alone would never end for an office without messages, which the second half of this
        // section opens.
        const auto listed = [&] { return inbox->isVisible() && (inbox->list()->isVisible() || inbox->emptyState()->isVisible()); };
        // Finds the office by its displayed name rather than by position, taps it and waits for
        // its inbox. The result is false both when no row has that name and when the inbox does
        // not appear in time.
        const auto openOffice = [&](const QString& name) {
            for (DisplayObject* child : offices->list()->list_mc->children()) {
                // The cast is unchecked and relies on the children of this list being MenuListClip
                // objects.
                if (static_cast<MenuListClip*>(child)->name_txt->text() == name) {
                    Tap::at(Tap::centreOf(child));
                    return road.waitFor(listed);
                }
            }
            return false;
        };
        QVERIFY(road.openTile(1));
        // Any number of offices will do, since the rows are then found by name.
        QVERIFY(road.waitFor([&] { return road.rows(offices->list()) > 0; }));
        QVERIFY(road.showing(QStringLiteral("InboxMenu"), QStringLiteral("Eğitim / Kurs Talebi")));
        road.picture(QStringLiteral("inbox_menu"));
        QVERIFY(openOffice(QStringLiteral("Eğitim / Kurs Talebi")));
        QCOMPARE(conversations(), 1);
        QVERIFY(road.showing(QStringLiteral("Inbox"), QStringLiteral("Eğitim / Kurs Talebi")));
        road.picture(QStringLiteral("inbox"));
        road.tapRow(inbox->list(), 0);
        // The thread counts as loaded when its header and its three messages are there. The next
        // count, after the answer, builds on this three.
        QVERIFY(road.waitFor([&] { return thread->isVisible() && thread->headerShown() && road.rows(thread->list()) == 3; }));
        QVERIFY(road.showing(QStringLiteral("InboxRead"), QStringLiteral("Kursumuz 12 Ocak'ta başlıyor; dört hafta sürecek.")));
        road.picture(QStringLiteral("inbox_read"));
        const QString answer = QStringLiteral("Kayıt için hangi belgeler gerekiyor?");
        // The focus that clears "Cevap Yaz" for typing needs an active window, which this run
        // has not: the answer takes the placeholder's place.
        thread->replyBar()->setText(answer);
        QVERIFY(Tap::on(QStringLiteral("gonder_btn")));
        QVERIFY(road.waitFor([&] { return road.dialogShown(QStringLiteral("Mesajınız başarıyla gönderildi.")); }));
        QVERIFY(road.platform.dialogs.answer(QStringLiteral("Kapat")));
        // The three messages and the new answer make four, and the answer is expected in the last
        // position, index 3.
        QVERIFY(road.waitFor([&] { return thread->headerShown() && road.rows(thread->list()) == 4; }));
        const auto* own = static_cast<InboxReadListClip*>(road.row(thread->list(), 3));
        QVERIFY(own->own);
        QCOMPARE(own->msg_txt->text(), answer);
        // The requests of opening, reading and answering are taken together; sendmsg is picked out
        // by name, so the others do not disturb the check.
        road.log.take();
        // An answer carries the title of the thread and the id of the message it replies to, here
        // 1001. The first message to the other office sends 0 in that place.
        QCOMPARE(road.log.fields(QStringLiteral("sendmsg")),
                 (Fields{{"do", "sendmsg"}, {"sdr", MEMBER}, {"sdrn", "Mehmet Yılmaz"}, {"rcp", "7"},
                         {"title", "Yapı denetimi kursu"}, {"msg", answer}, {"replyid", "1001"}}));
        // The thread sits on the inbox and the inbox on the list of offices, so two presses are
        // needed, each followed by a wait for the screen below it.
        road.backKey();
        QVERIFY(road.waitFor(listed));
        road.backKey();
        // Both conditions are needed: the list of offices must be displayed and the inbox must be
        // gone from above it.
        QVERIFY(road.waitFor([&] { return road.shown(QStringLiteral("InboxMenu")) && !inbox->isVisible(); }));

        QVERIFY(openOffice(QStringLiteral("Hukuk Bürosu")));
        // This office starts without conversations, so the single one counted after sending must
        // be the message written here.
        QVERIFY(inbox->emptyState()->isVisible());
        QVERIFY(Tap::on(QStringLiteral("yeni_btn")));
        QVERIFY(road.platform.settle());
        auto* form = road.screen<InboxNew>(QStringLiteral("InboxNew"));
        QVERIFY(form->isVisible());
        form->konu()->field()->typeText(QStringLiteral("Sözleşme incelemesi"));
        form->mesaj()->field()->typeText(QStringLiteral("Bir hizmet sözleşmesini inceletmek istiyorum."));
        road.picture(QStringLiteral("inbox_new"));
        QVERIFY(Tap::on(QStringLiteral("gonder_btn")));
        QVERIFY(road.waitFor([&] { return road.dialogShown(QStringLiteral("Mesajınız başarıyla gönderildi.")); }));
        QVERIFY(road.platform.dialogs.answer(QStringLiteral("Kapat")));
        // No back key is pressed: answering the dialog closes the form, and the inbox then lists
        // the new conversation in place of its empty state.
        QVERIFY(road.waitFor([&] { return !form->isVisible() && listed() && conversations() == 1; }));
        QVERIFY(road.showing(QStringLiteral("Inbox"), QStringLiteral("Hukuk Bürosu")));
        road.log.take();
        // Recipient 4 is this office, where the answer above went to 7, and the title is now the
        // subject typed into the form.
        QCOMPARE(road.log.fields(QStringLiteral("sendmsg")),
                 (Fields{{"do", "sendmsg"}, {"sdr", MEMBER}, {"sdrn", "Mehmet Yılmaz"}, {"rcp", "4"},
                         {"title", "Sözleşme incelemesi"}, {"msg", "Bir hizmet sözleşmesini inceletmek istiyorum."},
                         {"replyid", "0"}}));
        road.backKey();
        QVERIFY(road.waitFor([&] { return road.shown(QStringLiteral("InboxMenu")) && !inbox->isVisible(); }));
        road.backKey();
        QVERIFY(road.waitFor([&] { return road.gridBack(); }));
    }

    // Surveys: one answered page by page and sent.
    {
        auto* list = road.screen<Anket>(QStringLiteral("Anket"));
        auto* pages = road.screen<AnketOku>(QStringLiteral("AnketOku"));
        QVERIFY(road.openTile(4));
        // Four surveys are offered at first. The count is checked again after answering, when one
        // of them has to be gone.
        QVERIFY(road.waitFor([&] { return road.rows(list->anketList()) == 4; }));
        QVERIFY(road.showing(QStringLiteral("Anket"), QStringLiteral("Mesleki Eğitim İhtiyaç Anketi")));
        road.picture(QStringLiteral("anket"));
        road.tapRow(list->anketList(), 0);
        // The question can be there while the loader is still displayed over it, so both are
        // waited for before anything is tapped.
        QVERIFY(road.waitFor([&] { return pages->soru()->isVisible() && !road.shown(QStringLiteral("Loader")); }));
        QCOMPARE(pages->name_txt->text(), QStringLiteral("Mesleki Eğitim İhtiyaç Anketi"));
        road.picture(QStringLiteral("anket_oku"));
        // One letter for each of the four pages. It names the button to tap, so "b" becomes b_btn,
        // and the service must receive the same choices as "B,A,D,A".
        const QString letters = QStringLiteral("bada");
        for (int i = 0; i < letters.size(); ++i) {
            road.tap(QString(letters[i]) + QStringLiteral("_btn"));
            road.tap(QStringLiteral("next_btn"));
            // The next page is not touched until the loader is gone. After the fourth letter the
            // same button sends the survey, and the thanks are awaited below.
            QVERIFY(road.waitFor([&] { return !road.shown(QStringLiteral("Loader")); }));
        }
        QVERIFY(road.waitFor([&] { return road.dialogShown(QStringLiteral("Anketimize katıldığınız için teşekkür ederiz.")); }));
        QVERIFY(road.platform.dialogs.answer(QStringLiteral("Kapat")));
        // Four surveys less the one just answered leaves three, so the list was brought up to date
        // behind the dialog.
        QVERIFY(road.waitFor([&] { return road.rows(list->anketList()) == 3; }));
        road.log.take();
        QCOMPARE(road.log.fields(QStringLiteral("surveyanswer")),
                 (Fields{{"do", "surveyanswer"}, {"identid", MEMBER}, {"surveyid", "11"}, {"answers", "B,A,D,A"}}));
        // The request shows what the app sent; this shows that the service accepted it and stored
        // it under the member and the survey.
        QVERIFY(road.demo().data().table(QStringLiteral("survey_answered")).contains(QStringList({MEMBER, "11"})));
        road.backKey();
        QVERIFY(road.waitFor([&] { return road.gridBack(); }));
    }

    // Notifications: a notice's web link opened.
    {
        auto* notices = road.screen<Bildirim>(QStringLiteral("Bildirim"));
        QVERIFY(road.openTile(6));
        QVERIFY(road.waitFor([&] { return road.rows(notices->list()) == 8; }));
        QVERIFY(road.showing(QStringLiteral("Bildirim"), QStringLiteral("24.12.2026")));
        road.picture(QStringLiteral("bildirim"));
        road.tapRow(notices->list(), 0);
        // The tap has already settled inside tapRow(), so the address can be read at once. last()
        // is used because the list of opened addresses grows through the whole walk.
        QCOMPARE(road.platform.urls.opened.last(), QUrl(QStringLiteral("https://www.example.org/egitim-takvimi")));
        road.log.take();
        QCOMPARE(road.log.fields(QStringLiteral("notification")),
                 (Fields{{"do", "notification"}, {"identid", MEMBER}, {"group", User_db::GROUP}}));
        road.backKey();
        QVERIFY(road.waitFor([&] { return road.gridBack(); }));
    }

    // Notification settings: a topic switched off on the push service.
    {
        auto* settings = road.screen<BildirimAyarlari>(QStringLiteral("BildirimAyarlari"));
        QVERIFY(road.openTile(14));
        QVERIFY(road.waitFor([&] { return road.rows(settings->list()) == 3; }));
        QVERIFY(road.showing(QStringLiteral("BildirimAyarlari"), QStringLiteral("Duyuru Bildirimleri")));
        // Calls recorded earlier are dropped, so the comparison below sees exactly what this one
        // tap caused.
        road.platform.push.setTagCalls.clear();
        road.tapRow(settings->list(), 1);
        // Exactly one call is allowed, for the tapped topic. Row 1 is the second row, and its tag
        // is tag2.
        QCOMPARE(road.platform.push.setTagCalls, (QList<QPair<QString, QString>>{{"tag2", "0"}}));
        // The app's own copy of the setting must change along with the push service, or the two
        // would disagree.
        QCOMPARE(Tags_db::list_ar.at(1).value, QStringLiteral("0"));
        road.picture(QStringLiteral("bildirim_ayarlari"));
        road.backKey();
        QVERIFY(road.waitFor([&] { return road.gridBack(); }));
    }

    // Certificate warnings: the two cards.
    {
        auto* warnings = road.screen<Uyari>(QStringLiteral("Uyari"));
        QVERIFY(road.openTile(15));
        QVERIFY(road.waitFor([&] { return road.rows(warnings->list()) == 2; }));
        QVERIFY(road.showing(QStringLiteral("Uyari"), QStringLiteral("Son 12 Gün")));
        // Nothing was taken in the settings section, so this batch reaches back to the
        // notifications. The simitb request of the login is not in it, having been taken long
        // before.
        road.log.take();
        QCOMPARE(road.log.fields(QStringLiteral("simitb")), (Fields{{"do", "simitb"}, {"identid", MEMBER}}));
        road.picture(QStringLiteral("uyari"));
        road.backKey();
        QVERIFY(road.waitFor([&] { return road.gridBack(); }));
    }

    // Job ads: an ad read, and the job-seeking status set.
    {
        ListView* ads = road.listOf(QStringLiteral("Ilan"));
        QVERIFY(road.openTile(12));
        QVERIFY(road.waitFor([&] { return road.rows(ads) == 12; }));
        QVERIFY(road.showing(QStringLiteral("Ilan"), QStringLiteral("İş Durumunuz : Çalışıyor")));
        road.picture(QStringLiteral("ilan"));
        road.tapRow(ads, 1);
        // Checked without waiting: the ad has to be displayed as soon as the tap has settled.
        QVERIFY(road.shown(QStringLiteral("IlanOku")));
        road.picture(QStringLiteral("ilan_oku"));
        QVERIFY(Tap::on(QStringLiteral("telefon_btn")));
        QVERIFY(road.platform.settle());
        QCOMPARE(road.platform.urls.opened.last(), QUrl(QStringLiteral("tel:0532 000 10 40")));
        road.backKey();
        QVERIFY(road.shown(QStringLiteral("Ilan")) && !road.shown(QStringLiteral("IlanOku")));
        // Opens a choice rather than a message, so it is answered by position with choose() and
        // not by the text of a button.
        QVERIFY(Tap::on(QStringLiteral("talep_btn")));
        QVERIFY(road.platform.settle());
        // Positions count from 0, so 1 is the second choice, and the request below carries it as
        // status 2.
        QVERIFY(road.platform.dialogs.choose(1));
        QVERIFY(road.waitFor([&] { return road.dialogShown(QStringLiteral("İş durumunuz başarıyla değiştirildi.")); }));
        QVERIFY(road.platform.dialogs.answer(QStringLiteral("Tamam")));
        // The line on the screen read "Çalışıyor" when the section began, so the change must reach
        // the display as well as the service.
        QVERIFY(road.showing(QStringLiteral("Ilan"), QStringLiteral("İş Durumunuz : İş Arıyorum")));
        road.log.take();
        QCOMPARE(road.log.fields(QStringLiteral("chjobst")), (Fields{{"do", "chjobst"}, {"identid", MEMBER}, {"st", "2"}}));
        QCOMPARE(road.demo().data().member(MEMBER)->jobStatus, QStringLiteral("2"));
        road.backKey();
        QVERIFY(road.waitFor([&] { return road.gridBack(); }));
    }

    // Partner institutions: one opened and its web page followed.
    {
        ListView* institutions = road.listOf(QStringLiteral("Kurum"));
        QVERIFY(road.openTile(13));
        QVERIFY(road.waitFor([&] { return road.rows(institutions) == 12; }));
        QVERIFY(road.showing(QStringLiteral("Kurum"), QStringLiteral("Veskar Özel Sağlık Merkezi")));
        road.picture(QStringLiteral("kurum"));
        road.tapRow(institutions, 0);
        QVERIFY(road.showing(QStringLiteral("KurumOku"), QStringLiteral("Dr. Nilay Ersoy")));
        road.picture(QStringLiteral("kurum_oku"));
        QVERIFY(Tap::on(QStringLiteral("web_btn")));
        QVERIFY(road.platform.settle());
        QCOMPARE(road.platform.urls.opened.last(), QUrl(QStringLiteral("http://saglikmerkezi.example.org")));
        road.log.take();
        QCOMPARE(road.log.fields(QStringLiteral("foundations")), (Fields{{"do", "foundations"}}));
        road.backKey();
        // The first press closes the institution and the second one leaves the list.
        QVERIFY(road.shown(QStringLiteral("Kurum")) && !road.shown(QStringLiteral("KurumOku")));
        road.backKey();
        QVERIFY(road.waitFor([&] { return road.gridBack(); }));
    }

    // Legislation: a document opened.
    {
        ListView* documents = road.listOf(QStringLiteral("Mevzuat"));
        QVERIFY(road.openTile(11));
        QVERIFY(road.waitFor([&] { return road.rows(documents) == 6; }));
        QVERIFY(road.showing(QStringLiteral("Mevzuat"), QStringLiteral("Yapı Denetimi Uygulama Esasları")));
        road.picture(QStringLiteral("mevzuat"));
        // A document has no screen of its own: tapping the row opens its address, so one press of
        // the back key is enough to leave.
        road.tapRow(documents, 1);
        QCOMPARE(road.platform.urls.opened.last(), QUrl(QStringLiteral("http://docs.example.org/mevzuat/yapi-denetimi.pdf")));
        road.log.take();
        QCOMPARE(road.log.fields(QStringLiteral("mevzuat")), (Fields{{"do", "mevzuat"}}));
        road.backKey();
        QVERIFY(road.waitFor([&] { return road.gridBack(); }));
    }

    // Technical documents: a group opened, and a document in it.
    {
        ListView* documents = road.listOf(QStringLiteral("Ajanda"));
        QVERIFY(road.openTile(5));
        QVERIFY(road.waitFor([&] { return road.rows(documents) == 7; }));
        QVERIFY(road.showing(QStringLiteral("Ajanda"), QStringLiteral("Çevre")));
        road.picture(QStringLiteral("ajanda"));
        // The groups and the documents share one list. Tapping the fourth group replaces its 7
        // rows with the 14 of that group, with no new screen and no wait.
        road.tapRow(documents, 3);
        QCOMPARE(road.rows(documents), 14);
        QVERIFY(road.showing(QStringLiteral("Ajanda"), QStringLiteral("Atık Su Arıtma 01")));
        road.picture(QStringLiteral("ajanda_cevre"));
        road.tapRow(documents, 0);
        QCOMPARE(road.platform.urls.opened.last(), QUrl(QStringLiteral("http://docs.example.org/teknik/cevre-01.pdf")));
        road.log.take();
        QCOMPARE(road.log.fields(QStringLiteral("teknik")), (Fields{{"do", "teknik"}}));
        // Inside a group the back key returns to the groups, seen in the count going from 14 back
        // to 7. Only the second press leaves the screen.
        road.backKey();
        QCOMPARE(road.rows(documents), 7);
        road.backKey();
        QVERIFY(road.waitFor([&] { return road.gridBack(); }));
    }

    // Videos: one opened.
    {
        ListView* videos = road.listOf(QStringLiteral("Videolar"));
        QVERIFY(road.openTile(8));
        QVERIFY(road.waitFor([&] { return road.rows(videos) == 5; }));
        QVERIFY(road.showing(QStringLiteral("Videolar"), QStringLiteral("Deprem Yönetmeliği Semineri")));
        road.picture(QStringLiteral("videolar"));
        road.tapRow(videos, 0);
        QCOMPARE(road.platform.urls.opened.last(), QUrl(QStringLiteral("http://video.example.org/deprem-semineri")));
        road.log.take();
        // Only the operation is compared, so this check says nothing about the other fields of the
        // request.
        QCOMPARE(road.log.fields(QStringLiteral("videos")).value(0), (QPair<QString, QString>{"do", "videos"}));
        road.backKey();
        QVERIFY(road.waitFor([&] { return road.gridBack(); }));
    }

    // Calculators: a unit converted, a reinforcement value solved, a fee computed and its result
    // page opened, each page left by the back key to the hub's list.
    {
        // The calculators are pages held by this hub, reached below through its members. Leaving a
        // page therefore means that the hub's list is visible again and the page is hidden.
        auto* hub = road.screen<HesapMakinesi>(QStringLiteral("HesapMakinesi"));
        QVERIFY(road.openTile(9));
        QVERIFY(road.waitFor([&] { return hub->list_mc->isVisible(); }));
        QVERIFY(road.showing(QStringLiteral("HesapMakinesi"), QStringLiteral("Hesaplama Araçları")));
        road.picture(QStringLiteral("hesap_makinesi"));
        // Opens a selection box, waits for its dialog and chooses by position, counted from 0. A
        // failed check returns from this lambda alone, so it has to return nothing.
        const auto pick = [&](const QString& box, int index) {
            QVERIFY(Tap::on(box));
            QVERIFY(road.waitFor([&] { return road.platform.dialogs.isOpen(); }));
            QVERIFY(road.platform.dialogs.choose(index));
            QVERIFY(road.platform.settle());
        };

        QVERIFY(Tap::on(QStringLiteral("menu3")));
        HesapAlan* converter = hub->tekilYuk_mc;
        QVERIFY(road.waitFor([&] { return converter->isVisible(); }));
        // The amount first: each unit chosen converts at once.
        converter->amountField()->setText(QString());
        converter->amountField()->typeText(QStringLiteral("2"));
        pick(QStringLiteral("birim_mc"), 4);    // Kilogram f
        pick(QStringLiteral("cbirim_mc"), 0);   // Newton
        // Each of the two choices posts a conversion. The result may already be displayed after
        // the first, so the second post is waited for too. The count starts from 0 because the log
        // was last taken in the videos section, and nothing else may post in between.
        QVERIFY(road.waitFor([&] { return converter->resultShown() && road.log.posted.size() == 2; }));
        // A post is logged before its reply arrives, so the text needs a wait of its own. One
        // kilogram-force is 9.80665 newtons, and twice that is 19.6133.
        QVERIFY(road.waitFor([&] { return converter->resultText() == QLatin1String("19.6133"); }));
        road.picture(QStringLiteral("hesap_birim"));
        road.log.take();
        QCOMPARE(road.log.fields(QStringLiteral("gethesap")).value(0), (QPair<QString, QString>{"do", "gethesap"}));
        // The amount is the fourth field, index 3. fields() returns the later of the two requests,
        // the one made with both units chosen.
        QCOMPARE(road.log.fields(QStringLiteral("gethesap")).value(3), (QPair<QString, QString>{"m", "2"}));
        road.backKey();
        QVERIFY(road.waitFor([&] { return hub->list_mc->isVisible() && !converter->isVisible(); }));

        QVERIFY(Tap::on(QStringLiteral("menu1")));
        HesapDonati* reinforcement = hub->gdt_mc;
        QVERIFY(road.waitFor([&] { return reinforcement->isVisible(); }));
        // The fields start at "0", cleared before typing as a member selects and types over it.
        for (const auto& [index, typed] : QList<QPair<int, QString>>{{1, "12"}, {2, "4"}}) {
            reinforcement->field(index)->setText(QString());
            reinforcement->field(index)->typeText(typed);
        }
        QVERIFY(Tap::on(QStringLiteral("cevir_btn")));
        QVERIFY(road.waitFor([&] { return reinforcement->resultShown(); }));
        // Four bars of 12 mm: 4 × π × 1.2² / 4 is about 4.524 cm², displayed with two decimals.
        QCOMPARE(reinforcement->resultText(), QStringLiteral("4.52 cm2"));
        road.picture(QStringLiteral("hesap_donati"));
        road.log.take();
        QCOMPARE(road.log.fields(QStringLiteral("gdt")), (Fields{{"do", "gdt"}, {"s", ""}, {"d", "12"}, {"n", "4"}}));
        road.backKey();
        QVERIFY(road.waitFor([&] { return hub->list_mc->isVisible() && !reinforcement->isVisible(); }));

        QVERIFY(Tap::on(QStringLiteral("menu0")));
        HesapProjeBedel* form = hub->proje_mc;
        QVERIFY(road.waitFor([&] { return form->isVisible(); }));
        // The position is looked up from the text in the app's own list, so the choice does not
        // depend on the order of the entries. The cast is there because choose positions are
        // passed as int.
        pick(QStringLiteral("sube_mc"), int(Hesap_db::projeSube_vc.indexOf("Veskar")));
        pick(QStringLiteral("ilce_mc"), 0);
        pick(QStringLiteral("yapiGrup_mc"), int(Hesap_db::yapiGrubu_vc.indexOf("3-A")));
        pick(QStringLiteral("tasiyici_mc"), 1);
        pick(QStringLiteral("temel_mc"), 0);
        pick(QStringLiteral("projeYineleme_mc"), 1);
        // This box opens a screen of its own where several options can be ticked, so pick(), which
        // expects a dialog with one choice, does not fit.
        QVERIFY(Tap::on(QStringLiteral("hizmet_mc")));
        QVERIFY(road.waitFor([&] { return road.shown(QStringLiteral("PickerList")); }));
        for (const char* option : {"PickerListClip0", "PickerListClip1", "PickerListClip2"})
            QVERIFY(Tap::on(QString::fromLatin1(option)));
        QVERIFY(Tap::on(QStringLiteral("tamam_btn")));
        // The list of options has to be gone before the form underneath is used again.
        QVERIFY(road.waitFor([&] { return !road.shown(QStringLiteral("PickerList")); }));
        // Emptied first, so that the field ends up holding exactly the typed 150, the value then
        // sent as ya.
        form->yapi_st->setText(QString());
        form->yapi_st->typeText(QStringLiteral("150"));
        road.picture(QStringLiteral("hesap_proje_bedel"));
        QVERIFY(Tap::on(QStringLiteral("hesapla_btn")));
        HesapProjeSonuc* result = hub->projeSonuc_mc;
        // The result page may be visible while the loader is still up, so the amount is read only
        // after both conditions hold.
        QVERIFY(road.waitFor([&] { return result->isVisible() && !road.shown(QStringLiteral("Loader")); }));
        // Turkish number format: the point separates thousands and the comma the decimals.
        QCOMPARE(result->proje_txt->text(), QStringLiteral("225.914,06 TL"));
        road.picture(QStringLiteral("hesap_proje_sonuc"));
        road.log.take();
        QCOMPARE(road.log.fields(QStringLiteral("getpuo")).value(0), (QPair<QString, QString>{"do", "getpuo"}));
        QCOMPARE(road.log.fields(QStringLiteral("getpuo")).value(1), (QPair<QString, QString>{"ya", "150"}));
        // Three presses lead out: from the result to the form, from the form to the hub's list,
        // and from there to the grid. Each wait makes sure that no level is skipped.
        road.backKey();
        QVERIFY(road.waitFor([&] { return form->isVisible() && !result->isVisible(); }));
        road.backKey();
        QVERIFY(road.waitFor([&] { return hub->list_mc->isVisible() && !form->isVisible(); }));
        road.backKey();
        QVERIFY(road.waitFor([&] { return road.gridBack(); }));
    }

    // The forum: the member's own topic opened with its answers.
    {
        auto* forum = road.screen<SSS>(QStringLiteral("SSS"));
        auto* topic = road.screen<SSSOku>(QStringLiteral("SSSOku"));
        QVERIFY(road.openTile(7));
        // Waits for the button for a new topic as well as for the rows, since both belong to the
        // finished screen.
        QVERIFY(road.waitFor([&] { return road.rows(forum->list()) == 6 && forum->yeni_btn->isVisible(); }));
        QVERIFY(road.showing(QStringLiteral("SSS"), QStringLiteral("Ayşe Demir")));
        road.picture(QStringLiteral("sss"));
        // The topic is found by its id, as its position on the screen is not fixed here. Each row
        // keeps an index into SSS_db::list_ar, and the entry there has the id. If none is 108, row
        // stays -1, and tapRow() finds no clip there and fails with that number.
        int row = -1;
        for (int i = 0; i < road.rows(forum->list()); ++i)
            if (SSS_db::list_ar.value(static_cast<SSSListClip*>(road.row(forum->list(), i))->index).id == QLatin1String("108"))
                row = i;
        road.tapRow(forum->list(), row);
        // The reply bar marks the topic as loaded, so the header is read only after it has
        // appeared.
        QVERIFY(road.waitFor([&] { return road.shown(QStringLiteral("SSSOku")) && topic->replyBar()->isVisible(); }));
        QCOMPARE(topic->list()->headerValues.at(0)->text(), QStringLiteral("Mehmet Yılmaz"));
        road.picture(QStringLiteral("sss_oku"));
        road.log.take();
        QCOMPARE(road.log.fields(QStringLiteral("forum")), (Fields{{"do", "forum"}, {"identid", MEMBER}}));
        QCOMPARE(road.log.fields(QStringLiteral("forumread")), (Fields{{"do", "forumread"}, {"msgid", "108"}}));
        road.backKey();
        QVERIFY(road.waitFor([&] { return road.shown(QStringLiteral("SSS")) && !topic->isVisible(); }));
        road.backKey();
        QVERIFY(road.waitFor([&] { return road.gridBack(); }));
    }

    // The title bar's help: a suggestion sent, which closes the form by itself.
    {
        auto* help = road.screen<Help>(QStringLiteral("Help"));
        QVERIFY(Tap::on(QStringLiteral("help_btn")));
        QVERIFY(road.waitFor([&] { return road.shown(QStringLiteral("Help")); }));
        const QString suggestion = QStringLiteral("Takvim ekranı eklenebilir mi?");
        help->mesaj()->field()->typeText(suggestion);
        road.picture(QStringLiteral("help"));
        QVERIFY(Tap::on(QStringLiteral("gonder_btn")));
        QVERIFY(road.waitFor([&] { return road.dialogShown(QStringLiteral("Mesajınız başarıyla gönderildi.")); }));
        QVERIFY(road.platform.dialogs.answer(QStringLiteral("Kapat")));
        QVERIFY(road.waitFor([&] { return !road.shown(QStringLiteral("Help")) && road.gridBack(); }));
        road.log.take();
        // The form has no subject, so the title is sent empty and the text typed is the whole
        // message.
        QCOMPARE(road.log.fields(QStringLiteral("helpmsg")),
                 (Fields{{"do", "helpmsg"}, {"sdr", MEMBER}, {"title", ""}, {"msg", suggestion}}));
        // The whole table is compared and not just searched, so the suggestion must have been
        // stored exactly once, with an empty title in the middle.
        QCOMPARE(road.demo().data().table(QStringLiteral("suggestions")),
                 (QList<QStringList>{{MEMBER, QString(), suggestion}}));
    }

    // Courses: the member's course opened, with the registration the service tells.
    {
        auto* courses = road.screen<Kurs>(QStringLiteral("Kurs"));
        auto* course = road.screen<KursOku>(QStringLiteral("KursOku"));
        QVERIFY(road.openTile(2));
        // Waits for the list state, after which the number of rows can be compared directly.
        QVERIFY(road.waitFor([&] { return courses->state() == Kurs::State::List; }));
        QCOMPARE(road.rows(courses->kursList()), 6);
        QVERIFY(road.showing(QStringLiteral("Kurs"), QStringLiteral("Veskar Şube Eğitim Salonu")));
        const auto* first = static_cast<KursListClip*>(road.row(courses->kursList(), 0));
        // The picture is fitted to its card on a frame, so the clock has to advance here;
        // otherwise the saved image could be taken before it is in place.
        QVERIFY(road.waitWithFrames([&] { return first->parts.picture->fitted(); }));
        road.picture(QStringLiteral("kurs"));
        road.tapRow(courses->kursList(), 0);
        // The body may not exist yet when the screen opens, so it is tested for null before its
        // text and picture are used.
        QVERIFY(road.waitFor([&] { return course->kursOkuList()->kursBody() && course->kursOkuList()->isVisible(); }));
        QCOMPARE(course->kursOkuList()->kursBody()->kayit_txt->text(), QStringLiteral("Bu Kursa Kayıtlı Görünüyorsunuz."));
        QVERIFY(road.waitWithFrames([&] { return course->kursOkuList()->kursBody()->header.picture->fitted(); }));
        road.picture(QStringLiteral("kurs_oku"));
        road.log.take();
        QCOMPARE(road.log.fields(QStringLiteral("coursestatus")),
                 (Fields{{"do", "coursestatus"}, {"identid", MEMBER}, {"courseid", "101"}}));
        road.backKey();
        QVERIFY(road.waitFor([&] { return road.shown(QStringLiteral("Kurs")) && !course->isVisible(); }));
        road.backKey();
        QVERIFY(road.waitFor([&] { return road.gridBack(); }));
    }

    // Events: one opened, its attendance changed to "Belki" (posted on the way back) and shared.
    {
        auto* events = road.screen<Etkinlik>(QStringLiteral("Etkinlik"));
        auto* event = road.screen<EtkinlikOku>(QStringLiteral("EtkinlikOku"));
        QVERIFY(road.openTile(3));
        QVERIFY(road.waitFor([&] { return events->eventsState() == Etkinlik::State::List; }));
        QCOMPARE(road.rows(events->etkinlikList()), 6);   // the past events' entry row and five events
        QVERIFY(road.showing(QStringLiteral("Etkinlik"), QStringLiteral("Veskar Kültür Merkezi")));
        // Row 0 is the entry to the past events, so the first event itself is row 1, the same row
        // that is tapped below.
        const auto* firstEvent = static_cast<EtkinlikListClip*>(road.row(events->etkinlikList(), 1));
        QVERIFY(road.waitWithFrames([&] { return firstEvent->parts.picture->fitted(); }));
        road.picture(QStringLiteral("etkinlik"));
        road.tapRow(events->etkinlikList(), 1);
        QVERIFY(road.waitFor([&] { return event->etkinlikOkuList()->etkinlikBody() != nullptr; }));
        EtkinlikOkuListClip* body = event->etkinlikOkuList()->etkinlikBody();
        QCOMPARE(body->gidenler_txt->text(), QStringLiteral("13 Kişi"));
        // The member starts out as attending, which is what makes the change to "Belki" below
        // visible in the colours and in the counts.
        QCOMPARE(body->gidiyorum_txt->color(), EtkinlikOkuListClip::HIGHLIGHT);
        Tap::at(Tap::centreOf(body->belki_txt));
        QVERIFY(road.platform.settle());
        QCOMPARE(body->belki_txt->color(), EtkinlikOkuListClip::HIGHLIGHT);
        // The member no longer counts as attending, so 13 becomes 12. The counts change on the
        // screen right after the tap, before the new status has been posted.
        QCOMPARE(body->gidenler_txt->text(), QStringLiteral("12 Kişi"));
        QCOMPARE(body->dusunenler_txt->text(), QStringLiteral("6 Kişi"));
        QVERIFY(road.waitWithFrames([&] { return body->header.picture->fitted(); }));
        road.picture(QStringLiteral("etkinlik_oku"));
        QVERIFY(Tap::on(QStringLiteral("share_btn")));
        QVERIFY(road.platform.settle());
        // Exactly one share is expected, with the title of the event as its message.
        QCOMPARE(road.platform.share.shares.size(), 1);
        QCOMPARE(road.platform.share.shares.last().message, QStringLiteral("Mühendislikte Dijital Dönüşüm Paneli"));
        // Also empties the log, so that the wait after the back key can count the attendance
        // change as the single post.
        road.log.take();
        QCOMPARE(road.log.fields(QStringLiteral("eventstatus")),
                 (Fields{{"do", "eventstatus"}, {"identid", MEMBER}, {"eventId", "201"}}));
        road.backKey();
        QVERIFY(road.waitFor([&] { return road.shown(QStringLiteral("Etkinlik")) && !event->isVisible(); }));
        // The change is posted on leaving the event, so the back key alone must lead to exactly
        // one request.
        QVERIFY(road.waitFor([&] { return road.log.posted.size() == 1; }));
        road.log.take();
        // "Belki" goes out as status 2. The field is spelled eventid here and eventId in the
        // request before it, and the comparison is case-sensitive.
        QCOMPARE(road.log.fields(QStringLiteral("seteventstatus")),
                 (Fields{{"do", "seteventstatus"}, {"identid", MEMBER}, {"eventid", "201"}, {"status", "2"}}));
        // The log has the request before the service has dealt with it, so the stored row is
        // waited for rather than checked at once.
        QVERIFY(road.waitFor([&] {
            return road.demo().data().table(QStringLiteral("event_attendance")).contains(QStringList({MEMBER, "201", "2"}));
        }));
        road.backKey();
        QVERIFY(road.waitFor([&] { return road.gridBack(); }));
    }

    // The account page: a profile update asked for.
    {
        auto* account = road.screen<Hesabim>(QStringLiteral("Hesabim"));
        QVERIFY(Tap::on(QStringLiteral("ayarlar_btn")));
        QVERIFY(road.waitFor([&] { return account->isVisible(); }));
        QVERIFY(road.showing(QStringLiteral("Hesabim"), QStringLiteral("Mehmet Yılmaz")));
        // The button's text tells the state: the offer before the request, and the confirmation
        // once the service has replied.
        QCOMPARE(account->guncelle_txt->text(), Hesabim::UPDATE_OFFER);
        road.picture(QStringLiteral("hesabim"));
        QVERIFY(Tap::on(QStringLiteral("guncelle_btn")));
        // A button of the dialog has to be chosen before anything is sent, so the tap on the page
        // by itself is not yet the request.
        QVERIFY(road.platform.dialogs.answer(QStringLiteral("Güncelleme İsteği Gönder")));
        QVERIFY(road.waitFor([&] { return account->guncelle_txt->text() == Hesabim::UPDATE_SENT; }));
        road.log.take();
        QCOMPARE(road.log.fields(QStringLiteral("profileupdate")), (Fields{{"do", "profileupdate"}, {"identid", MEMBER}}));
        // Confirms that the service has marked the member's record, beyond the request having been
        // sent.
        QCOMPARE(road.demo().data().member(MEMBER)->profileUpdate, QStringLiteral("1"));
        road.backKey();
        QVERIFY(road.waitFor([&] { return road.gridBack(); }));
    }

    // Logout from the account page: the login screen, and the identity gone from the device.
    QVERIFY(Tap::on(QStringLiteral("ayarlar_btn")));
    // The walk went back to the grid after the update, so the account page is opened a second time
    // for the logout.
    QVERIFY(road.waitFor([&] { return road.shown(QStringLiteral("Hesabim")); }));
    QVERIFY(Tap::on(QStringLiteral("kapat_btn")));
    QVERIFY(road.platform.dialogs.answer(QStringLiteral("Oturumu Kapat")));
    // The login screen must be back and the grid gone, so that the home screen is not left
    // standing behind it.
    QVERIFY(road.waitFor([&] { return login->isVisible() && !road.shown(QStringLiteral("AnaSayfa")); }));
    QVERIFY(login->identityField()->text().isEmpty());
    // Signed out is stored as "0", not as an empty text. The value in memory and the one in the
    // device's store have to agree.
    QCOMPARE(User_db::IDENT_ID, QStringLiteral("0"));
    QCOMPARE(road.platform.store.values.value(AppSharedObject::USER_OBJECT_ID), QStringLiteral("0"));
    QVERIFY(!road.platform.dialogs.isOpen());
    // The only alerts on the way were the answers to the actions: no request failed.
    QStringList alerts;
    // Choices and confirmations are dialogs too, so the kind is checked and just the alerts are
    // collected.
    for (const ScriptedDialogs::Shown& dialog : std::as_const(road.platform.dialogs.shown))
        if (dialog.kind == QLatin1String("alert"))
            alerts << dialog.message;
    // In the order of the walk: the answer to the training office, the first message to the other
    // office, the survey, the job status and the suggestion. As the whole list is compared, one
    // additional alert anywhere on the way fails the test.
    QCOMPARE(alerts, (QStringList{"Mesajınız başarıyla gönderildi.", "Mesajınız başarıyla gönderildi.", "Anketimize katıldığınız için teşekkür ederiz.", "İş durumunuz başarıyla değiştirildi.",
                                   "Mesajınız başarıyla gönderildi."}));
}

// Supplies main() for this test. The class with Q_OBJECT is declared in a .cpp, so the generated
// moc code has to be included after it or the program would not link.
QTEST_MAIN(TestE2eWalk)
#include "test_e2e_walk.moc"
