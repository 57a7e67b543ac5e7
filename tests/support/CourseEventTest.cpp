/*
 * Drives either the course screens or the event screens through one set of calls, so that a test
 * can be written once and run for both kinds. The constructor prepares a logged-in member and the
 * navigation recorder; opening the list or tapping a card first queues the service's reply and
 * then acts, since the screen asks as soon as it opens. The accessors pick the kind's screen, card
 * or static record holder by the kind fixed at construction. Those for the detail reach through
 * its list to the body, so they need a body to be there.
 */
#include "support/CourseEventTest.h"
#include "data/Etkinlik_db.h"
#include "data/Kurs_db.h"
#include "objects/EmptyState.h"
#include "objects/Spinner.h"
#include "screens/Etkinlik.h"
#include "screens/EtkinlikList.h"
#include "screens/EtkinlikOku.h"
#include "screens/EtkinlikOkuList.h"
#include "screens/Kurs.h"
#include "screens/KursList.h"
#include "screens/KursOku.h"
#include "screens/KursOkuList.h"
#include "screens/list/EtkinlikListClip.h"
#include "screens/list/EtkinlikOkuListClip.h"
#include "screens/list/KursListClip.h"
#include "screens/list/KursOkuListClip.h"
#include "platform/display/TextLabel.h"
#include "settings/GeneralSettings.h"
#include "support/Tap.h"
#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QtTest>

const QList<CourseEventTest::Kind> CourseEventTest::ALL = {Kind::Course, Kind::Event};

const QString CourseEventTest::LONG_NAME = QStringLiteral(
    "Yüksek Gerilim Tesislerinde İşletme Sorumluluğu ve Güvenli Çalışma Yöntemleri Üzerine Kapsamlı Eğitim");

QString CourseEventTest::course(const QString& id, const QString& name, const QString& start, const QString& st,
                                const QString& tail)
{
    // The first twelve fields are joined here and the tail is appended as it is, so a tail must
    // bring its own leading "~". An empty tail ends the piece at st, which is how 102 comes
    // without a link.
    return QStringList{id, name, "Açıklama " + id, "Salon " + id, "2027-03-01", "2027-03-25", start, "2027-04-06",
                       "30", "12", "k" + id + ".png", st}
               .join(u'~')
         + tail;
}

QString CourseEventTest::event(const QString& id, const QString& name, const QString& start, const QString& link)
{
    QStringList fields{id, "e" + id + ".png", name, "Salon " + id, start, "bitiş " + id, "Açıklama " + id, "x"};
    // Null and empty differ: QString() gives eight fields, while an empty but non-null link gives
    // a ninth, empty field.
    if (!link.isNull())
        fields << link;
    return fields.join(u'~');
}

// LONG_NAME must stay defined above this: statics in one source file are initialised in order, and
// its text is copied here. The three starts differ in form on purpose of coverage: with a time,
// without one, and with a month of one digit.
const QString CourseEventTest::COURSES = course("101", "Topraklama", "2027-04-05 09:00:00", "1") + "|"
                                       + course("102", LONG_NAME, "2027-10-04", "0", "") + "|"
                                       + course("103", "Aydınlatma", "2027-3-22 10:00:00", "2");
// The starts vary here too: 201 begins with a blank, and 203 has neither year nor time.
const QString CourseEventTest::EVENTS =
    event("201", "Panel", " 7 Nisan 2027 Çarşamba 18:30", "https://example.org/e/201") + "|"
    + event("202", "Gezi", "16 Ekim 2027 Cumartesi 08:00", QString()) + "|"
    + event("203", "Söyleşi", "30 Ekim", "https://example.org/e/203");

namespace {
// A picture of that size in one colour, as the service sends it.
QByteArray png(const QSize& size, const QColor& colour)
{
    // A format without alpha, saved as lossless PNG, so a pixel read back has exactly the colour
    // given.
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}
}  // namespace

const char* CourseEventTest::label(Kind kind) { return kind == Kind::Course ? "course" : "event"; }

// Each table is built on first use and lives until the program ends, so the reference stays good.
// The link in each must match the first piece of COURSES or EVENTS, and a change there has to be
// made here as well.
const CourseEventTest::Names& CourseEventTest::names() const
{
    static const Names course = {.list = "Kurs",
                                 .detail = "KursOku",
                                 .listOperation = "courselist",
                                 .statusOperation = "coursestatus",
                                 .menuId = "MenuKursStart",
                                 .closeId = "KursClose",
                                 .detailStartId = "KursOkuStart",
                                 .detailCloseId = "KursOkuClose",
                                 .requestId = "KursTalepStart",
                                 .cardName = "kurs_clip",
                                 .emptyText = "Henüz bir kurs yok.",
                                 .link = "https://example.org/kurs"};
    static const Names event = {.list = "Etkinlik",
                                .detail = "EtkinlikOku",
                                .listOperation = "eventlist",
                                .statusOperation = "eventstatus",
                                .menuId = "MenuEtkinlikStart",
                                .closeId = "EtkinlikClose",
                                .detailStartId = "EtkinlikOkuStart",
                                .detailCloseId = "EtkinlikOkuClose",
                                .requestId = "EtkinlikTalepStart",
                                .cardName = "etkinlik_clip",
                                .emptyText = "Henüz bir etkinlik yok.",
                                .link = "https://example.org/e/201"};
    return kind == Kind::Course ? course : event;
}

// The set-up function captures the parameters, not the member, because the base class is
// constructed before kind is initialised. A default QSize is invalid and so selects the kind's own
// screen size.
CourseEventTest::CourseEventTest(Kind kind, const QSize& screen)
    : ScreenTest(Device::Android, QString(),
                 [kind, screen](TestPlatform& p) {
                     if (screen.isValid())
                         p.device.screen = screen;
                     else
                         p.device.screen = kind == Kind::Course ? QSize(640, 2000) : QSize(640, 2200);
                 }),
      kind(kind)
{
    logInMember();
    GeneralSettings::IMG_PATH = QStringLiteral("http://img.example/");
    // Attached after the login, so that nav starts with what the test itself does.
    nav = std::make_unique<NavigationRecorder>(main->shell());
}

const QString& CourseEventTest::three() const { return kind == Kind::Course ? COURSES : EVENTS; }

void CourseEventTest::open() { open(three()); }

void CourseEventTest::open(const QString& reply)
{
    // The reply must be queued before navigating, because opening the list sends the request.
    platform.service.reply(names().listOperation, reply);
    navigate(QStringLiteral("AnaSayfa"), names().menuId);
}

void CourseEventTest::openWithPictures(const QList<QSize>& sizes)
{
    // The three's pictures: k101.png to k103.png, e201.png to e203.png.
    const QString prefix = kind == Kind::Course ? QStringLiteral("k%1.png") : QStringLiteral("e%1.png");
    const int first = kind == Kind::Course ? 101 : 201;
    const QColor colour = kind == Kind::Course ? QColor(0x20, 0x60, 0xA0) : QColor(0xF5, 0x7C, 0x00);
    // Served before the list opens, so the pictures are there when the cards ask for them. For
    // courses the second size goes to k102.png; sizes beyond the third would serve names that none
    // of the three uses.
    for (int i = 0; i < sizes.size(); ++i)
        platform.service.serve(QUrl(GeneralSettings::IMG_PATH + prefix.arg(first + i)), png(sizes.at(i), colour));
    open();
    platform.clock.advance(FakeClock::FRAME_MS);
}

void CourseEventTest::tapCard(int index, const QString& status)
{
    // A null status queues nothing and leaves the service as it stands, while an empty, non-null
    // one is queued as an empty reply.
    if (!status.isNull())
        platform.service.reply(names().statusOperation, status);
    const QList<DisplayObject*> all = cards();
    // A failed QVERIFY returns from this helper only; the calling test runs on with the failure
    // recorded.
    QVERIFY(index < all.size());
    // The tap is aimed at a point, so the card's centre has to be in view on the chosen screen
    // size.
    Tap::at(Tap::centreOf(all.at(index)));
    QVERIFY(platform.settle());
}

Spinner* CourseEventTest::loader() const
{
    return kind == Kind::Course ? screen<Kurs>(names().list)->load_mc : screen<Etkinlik>(names().list)->load_mc;
}

EmptyState* CourseEventTest::emptyState() const
{
    return kind == Kind::Course ? screen<Kurs>(names().list)->empty_mc : screen<Etkinlik>(names().list)->empty_mc;
}

DisplayObject* CourseEventTest::requestButton() const
{
    return kind == Kind::Course ? screen<Kurs>(names().list)->talep_btn : screen<Etkinlik>(names().list)->talep_btn;
}

ListView* CourseEventTest::list() const
{
    if (kind == Kind::Course)
        return screen<Kurs>(names().list)->kursList();
    return screen<Etkinlik>(names().list)->etkinlikList();
}

// The screen is tested first, so list() is not reached for while another screen is showing.
bool CourseEventTest::listShown() const { return shown(names().list) && list()->isVisible(); }

QList<DisplayObject*> CourseEventTest::cards() const
{
    QList<DisplayObject*> all = list()->list_mc->children();
    // The event list's entry row stands above its cards.
    if (kind == Kind::Event && !all.isEmpty()
        && static_cast<EtkinlikListClip*>(all.first())->bg_num == EtkinlikListClip::ENTRY_ROW)
        all.removeFirst();
    return all;
}

const PictureCard::Parts& CourseEventTest::cardParts(int index) const
{
    // The index counts picture cards without the entry row and must be in range. The reference
    // points into the card, so it must not be kept past a rebuild of the list.
    DisplayObject* card = cards().at(index);
    if (kind == Kind::Course)
        return static_cast<KursListClip*>(card)->parts;
    return static_cast<EtkinlikListClip*>(card)->parts;
}

int CourseEventTest::held() const
{
    // Read from the static holder, not from the screen, so it can differ from the number of cards
    // drawn.
    return int(kind == Kind::Course ? Kurs_db::list_ar.size() : Etkinlik_db::list_ar.size());
}

bool CourseEventTest::refreshFlag() const
{
    return kind == Kind::Course ? Kurs_db::list_refresh : Etkinlik_db::list_refresh;
}

void CourseEventTest::setRefreshFlag(bool refresh)
{
    (kind == Kind::Course ? Kurs_db::list_refresh : Etkinlik_db::list_refresh) = refresh;
}

int CourseEventTest::selected() const
{
    return kind == Kind::Course ? Kurs_db::list_selected : Etkinlik_db::list_selected;
}

QString CourseEventTest::heldId(int index) const
{
    return kind == Kind::Course ? Kurs_db::list_ar.at(index).id : Etkinlik_db::list_ar.at(index).id;
}

QStringList CourseEventTest::heldStatus(int index) const
{
    // A course gives one string and an event three, so expected values have to be written per
    // kind.
    if (kind == Kind::Course)
        return {Kurs_db::list_ar.at(index).my};
    const EtkinlikRecord& record = Etkinlik_db::list_ar.at(index);
    return {record.my, record.katilim, record.belki};
}

void CourseEventTest::emptyHolder()
{
    // Only the records and the selection are reset; the refresh flag keeps its value, and a test
    // that needs another sets it with setRefreshFlag.
    if (kind == Kind::Course) {
        Kurs_db::list_ar.clear();
        Kurs_db::list_selected = -1;
    } else {
        Etkinlik_db::list_ar.clear();
        Etkinlik_db::list_selected = -1;
    }
}

ListView* CourseEventTest::detailList() const
{
    if (kind == Kind::Course)
        return screen<KursOku>(names().detail)->kursOkuList();
    return screen<EtkinlikOku>(names().detail)->etkinlikOkuList();
}

DisplayObject* CourseEventTest::body() const
{
    if (kind == Kind::Course)
        return screen<KursOku>(names().detail)->kursOkuList()->kursBody();
    return screen<EtkinlikOku>(names().detail)->etkinlikOkuList()->etkinlikBody();
}

// The order matters: the detail screen must be showing before its list can be asked, and the body
// is looked at last.
bool CourseEventTest::bodyShown() const { return shown(names().detail) && detailList()->isVisible() && body(); }

const DetailHeader::Parts& CourseEventTest::header() const
{
    // The casts here and in the two methods below are unchecked and the result is used at once, so
    // call them only while body() is not null.
    if (kind == Kind::Course)
        return static_cast<KursOkuListClip*>(body())->header;
    return static_cast<EtkinlikOkuListClip*>(body())->header;
}

DisplayObject* CourseEventTest::link() const
{
    if (kind == Kind::Course)
        return static_cast<KursOkuListClip*>(body())->link_btn;
    return static_cast<EtkinlikOkuListClip*>(body())->link_btn;
}

QStringList CourseEventTest::shownStatus() const
{
    // These are the texts of the labels themselves, whereas heldStatus reads the record behind
    // them; comparing both shows whether a change reached the screen.
    if (kind == Kind::Course)
        return {static_cast<KursOkuListClip*>(body())->kayit_txt->text()};
    const auto* event = static_cast<EtkinlikOkuListClip*>(body());
    return {event->gidenler_txt->text(), event->dusunenler_txt->text()};
}
