// The course and event readers and rules on their own: list replies into records, the two date
// rules, the registration line, the attendance reply, the count table, and the picture's cover
// fit with its decoding off the interface thread.
#include "component/PictureArea/PictureArea.h"
#include "data/Etkinlik_db.h"
#include "data/Holders.h"
#include "data/Kurs_db.h"
#include "platform/display/Asset.h"
#include "platform/display/Bitmap.h"
#include "screens/list/KursOkuListClip.h"
#include "settings/ColorSettings.h"
#include "settings/GeneralSettings.h"
#include "support/TestPlatform.h"
#include "utils/ImageLoader.h"
#include <QBuffer>
#include <QThread>
#include <QtTest>

namespace {
// Twelve fields, numbered 0 to 11, is the shortest course the reader accepts. Tests append "~x" to
// add field 12 and one more piece for field 13, so a field added or dropped here shifts the
// meaning of several rows.
const QString COURSE_12 = QStringLiteral("7~Topraklama~Açıklama~Salon~k1~k2~2016-09-03 13:00:00~s2~30~4~img/7.jpg~1");

// The picture is one flat colour because callers check sizes and never pixels. QBuffer writes
// straight into the byte array, so the bytes are complete on return although the buffer is still
// open.
QByteArray encoded(const QSize& size, const char* format)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(0x40, 0x90, 0x20));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}
}  // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data fills the rows for the slot
// of the same name without that ending. Renaming one of a pair without the other leaves the test
// with no rows to fetch.
class TestCourseEventTables : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each data row as well as before each plain test, so state left in
    // the holders by one row cannot reach the next.
    void init()
    {
        Holders::resetAll();
        GeneralSettings::IMG_PATH = QStringLiteral("http://img.example/");
    }

    void courseList_data();
    void courseList();
    void courseFields();
    void courseDate_data();
    void courseDate();
    void registrationLine_data();
    void registrationLine();

    void eventList();
    void eventDate_data();
    void eventDate();
    void eventStatus_data();
    void eventStatus();
    void countTable_data();
    void countTable();
    void countSequence();

    void coverFit_data();
    void coverFit();
    void pictureDecodedOffTheInterfaceThread();
    void areaGoneBeforeItsPicture();
};

// Courses are parted by | and their fields by ~. Empty pieces vanish without leaving an empty
// record.
void TestCourseEventTables::courseList_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QStringList>("ids");
    QTest::newRow("empty") << QString() << QStringList();
    QTest::newRow("only separators") << QStringLiteral("|||") << QStringList();
    QTest::newRow("a bare status is no course") << QStringLiteral("r=0") << QStringList();
    // The first piece has an id and ten letters, one field short, and is dropped on its own: the
    // full course behind it is still read.
    QTest::newRow("eleven fields are no course")
        << (QStringLiteral("1~a~b~c~d~e~f~g~h~i~j|") + COURSE_12) << QStringList{"7"};
    // All three pieces carry id 7 and all three come back, so the reader neither merges nor drops
    // duplicates.
    QTest::newRow("twelve, thirteen and fourteen fields")
        << (COURSE_12 + "|" + COURSE_12 + "~x|" + COURSE_12 + "~x~https://l.example/7") << QStringList{"7", "7", "7"};
}

void TestCourseEventTables::courseList()
{
    QFETCH(QString, reply);
    QFETCH(QStringList, ids);
    QStringList read;
    for (const KursRecord& c : Kurs_db::readCourseList(reply))
        read << c.id;
    QCOMPARE(read, ids);
}

void TestCourseEventTables::courseFields()
{
    const QList<KursRecord> courses =
        Kurs_db::readCourseList(COURSE_12 + "|" + COURSE_12 + "~field12~https://l.example/7");
    // A failing QCOMPARE returns from the test, so this size check also keeps at(1) below from
    // running past the end of a shorter list.
    QCOMPARE(courses.size(), 2);
    const KursRecord& c = courses.at(1);
    QCOMPARE(c.name, QStringLiteral("Topraklama"));
    QCOMPARE(c.desc, QStringLiteral("Açıklama"));
    QCOMPARE(c.yer, QStringLiteral("Salon"));
    QCOMPARE(c.kbtarih, QStringLiteral("k1"));
    QCOMPARE(c.kdtarih, QStringLiteral("k2"));
    // This is field 7. Field 6, the one in the form that startDay() reads, is not compared here.
    QCOMPARE(c.sdtarih, QStringLiteral("s2"));
    QCOMPARE(c.kapasite, QStringLiteral("30"));
    QCOMPARE(c.katilim, QStringLiteral("4"));
    QCOMPARE(c.img, QStringLiteral("http://img.example/img/7.jpg"));
    QCOMPARE(c.st, QStringLiteral("1"));
    QCOMPARE(c.link, QStringLiteral("https://l.example/7"));   // field 12 is skipped, never the link
    // No field of the reply is a plain 0, and st is 1 in the same record, so my is the reader's
    // own starting value and not a copy of st.
    QCOMPARE(c.my, QStringLiteral("0"));
    // A null and an empty QString compare equal, so this accepts either for a missing link.
    QCOMPARE(courses.at(0).link, QString());   // no field 13
}

// The day loses its leading zero and the month number becomes a three-letter Turkish capital form
// with the dotted İ: 2016-09-03 gives 3 and EYL.
void TestCourseEventTables::courseDate_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("month");
    QTest::newRow("with time") << "2016-09-03 13:00:00" << "3" << "EYL";
    QTest::newRow("without time") << "2016-08-15" << "15" << "AĞU";
    // Here the day starts one character earlier than in a padded date, so the parts have to be
    // found by their hyphens and not by fixed columns.
    QTest::newRow("one-digit month") << "2016-9-10" << "10" << "EYL";
    QTest::newRow("April") << "2027-04-05 09:00:00" << "5" << "NİS";
    QTest::newRow("October") << "2027-10-04" << "4" << "EKİ";
    // Months 00 and 13 lie just outside either end of the range. They give an empty month name,
    // while the day is still read.
    QTest::newRow("month 00") << "2016-00-01" << "1" << "";
    QTest::newRow("month 13") << "2016-13-01" << "1" << "";
    QTest::newRow("empty") << "" << "" << "";
}

void TestCourseEventTables::courseDate()
{
    QFETCH(QString, start);
    QFETCH(QString, day);
    QFETCH(QString, month);
    QCOMPARE(Kurs_db::startDay(start), day);
    QCOMPARE(Kurs_db::startMonth(start), month);
}

void TestCourseEventTables::registrationLine_data()
{
    QTest::addColumn<QString>("st");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("0") << "0" << "Bu Kursa Kayıtlı Değilsiniz." << QColor(0x93, 0x99, 0xA5);
    QTest::newRow("1") << "1" << "Bu Kursa Kayıtlı Görünüyorsunuz." << ColorSettings::button_red;
    QTest::newRow("2") << "2" << "Ön Kayıt Yap" << QColor(0x01, 0x29, 0x5A);
    // An empty status gets the same text and colour as status 2, not those of status 0.
    QTest::newRow("empty") << "" << "Ön Kayıt Yap" << QColor(0x01, 0x29, 0x5A);
}

void TestCourseEventTables::registrationLine()
{
    QFETCH(QString, st);
    QFETCH(QString, text);
    QFETCH(QColor, colour);
    QCOMPARE(KursOkuListClip::registrationText(st), text);
    QCOMPARE(KursOkuListClip::registrationColour(st), colour);
}

void TestCourseEventTables::eventList()
{
    // Splitting on | gives five pieces, three of them empty, so two events remain. The second has
    // three fields and is still accepted; events have no twelve-field minimum as courses do.
    const QString upcoming = QStringLiteral("|5~e/5.jpg~Panel~Salon~ 7 Nisan~8 Nisan~Açıklama~x~https://l.example/5~v||6~e/6.jpg~Gezi|");
    const QList<EtkinlikRecord> events = Etkinlik_db::readEvents(upcoming, false);
    QCOMPARE(events.size(), 2);
    QCOMPARE(events.at(0).img, QStringLiteral("http://img.example/e/5.jpg"));
    // The reader keeps the leading blank. Coping with it is left to startDay() and its companions,
    // which eventDate() checks.
    QCOMPARE(events.at(0).btarih, QStringLiteral(" 7 Nisan"));
    QCOMPARE(events.at(0).desc, QStringLiteral("Açıklama"));
    QCOMPARE(events.at(0).link, QStringLiteral("https://l.example/5"));
    // Field 9 holds "v" in this reply, so the empty result comes from the false argument and not
    // from a missing field.
    QCOMPARE(events.at(0).videoLink, QString());   // only past events carry a video
    QCOMPARE(events.at(1).link, QString());         // no field 8
    for (const EtkinlikRecord& e : events)
        QCOMPARE(QStringList({e.my, e.katilim, e.belki}), QStringList({"0", "0", "0"}));

    // With true, field 8 is still the link and field 9 becomes the video. The second event stops
    // at field 2 and gets an empty video link.
    const QList<EtkinlikRecord> past =
        Etkinlik_db::readEvents(QStringLiteral("1~p.jpg~A~B~C~D~E~F~https://s.example/1~https://v.example/1|2~p.jpg~A"), true);
    QCOMPARE(past.at(0).videoLink, QStringLiteral("https://v.example/1"));
    QCOMPARE(past.at(1).videoLink, QString());
    QVERIFY(Etkinlik_db::readEvents(QStringLiteral("||"), true).isEmpty());
}

// The text is read as blank-separated tokens: day, month, year, weekday, time. A leading blank
// must not count as a token, or the day would come out empty and the rest would shift by one.
void TestCourseEventTables::eventDate_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("time");
    QTest::newRow("leading blank") << " 7 Nisan 2027 Çarşamba 18:30" << "7" << "NIS" << "18:30";
    QTest::newRow("no blank") << "7 Nisan 2027 Çarşamba 18:30" << "7" << "NIS" << "18:30";
    // Event months are the first three letters in capitals, with i becoming a plain I. Turkish
    // upper-casing would give NİS, which is the form the course dates use.
    QTest::newRow("dotted i, plain capital I") << "12 nisan 2027 Pazartesi 10:00" << "12" << "NIS" << "10:00";
    QTest::newRow("October") << "16 Ekim 2027 Cumartesi 08:00" << "16" << "EKI" << "08:00";
    QTest::newRow("short month name") << "3 May 2027 Pazartesi 09:00" << "3" << "MAY" << "09:00";
    // The time is the fifth token, so a shorter text gives an empty time while day and month are
    // still found.
    QTest::newRow("fewer than five tokens") << "30 Ekim" << "30" << "EKI" << "";
    QTest::newRow("only the day") << "30" << "30" << "" << "";
    QTest::newRow("şubat") << "1 şubat 2027 Pazartesi 09:00" << "1" << "ŞUB" << "09:00";
}

void TestCourseEventTables::eventDate()
{
    QFETCH(QString, start);
    QFETCH(QString, day);
    QFETCH(QString, month);
    QFETCH(QString, time);
    QCOMPARE(Etkinlik_db::startDay(start), day);
    QCOMPARE(Etkinlik_db::startMonth(start), month);
    QCOMPARE(Etkinlik_db::startTime(start), time);
}

// The first field goes into my. Later fields are key:value pairs, where key 1 sets katilim and key
// 2 sets belki in whatever order they come. "old" in a row marks a count that the reply must leave
// untouched.
void TestCourseEventTables::eventStatus_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QStringList>("read");   // my, katilim, belki
    QTest::newRow("the example") << "1~1:12~2:5" << QStringList{"1", "12", "5"};
    QTest::newRow("any order") << "2~2:5~1:12" << QStringList{"2", "12", "5"};
    QTest::newRow("key 3 is ignored") << "0~3:40~1:12~2:5" << QStringList{"0", "12", "5"};
    QTest::newRow("the value ends at a second colon") << "1~1:12:99~2:5" << QStringList{"1", "12", "5"};
    QTest::newRow("a field without a colon") << "1~12~2:5" << QStringList{"1", "old", "5"};
    // Counts are stored as text, so 007 keeps its zeros. "2:" has a colon and therefore overwrites
    // belki with an empty value, unlike a field without a colon, which changes nothing.
    QTest::newRow("counts as sent") << "3~1:007~2:" << QStringList{"3", "007", ""};
    QTest::newRow("empty reply") << "" << QStringList{"", "old", "old"};
    // The first field is stored unchecked, so a reply such as r=x ends up in my. The count table
    // below covers what a later choice does with it.
    QTest::newRow("a status outside 0-3") << "r=x" << QStringList{"r=x", "old", "old"};
}

void TestCourseEventTables::eventStatus()
{
    QFETCH(QString, reply);
    QFETCH(QStringList, read);
    EtkinlikRecord e;
    e.katilim = e.belki = QStringLiteral("old");
    Etkinlik_db::readEventStatus(reply, e);
    // The round brackets around the braces keep the commas inside from being taken as separators
    // between the macro's arguments.
    QCOMPARE(QStringList({e.my, e.katilim, e.belki}), read);
}

// Leaving status 1 takes one from katilim and leaving 2 takes one from belki; entering 1 or 2 adds
// one to the same count. So 1 then 2 turns 10 and 5 into 9 and 6, and repeating a status changes
// nothing. From an empty or unknown status the counts stay as they are.
void TestCourseEventTables::countTable_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("katilim");
    QTest::addColumn<QString>("belki");
    // From 10 going and 5 maybe.
    const QList<std::tuple<QString, QString, QString, QString>> table = {
        {"0", "1", "11", "5"}, {"0", "2", "10", "6"}, {"0", "3", "10", "5"},
        {"1", "1", "10", "5"}, {"1", "2", "9", "6"},  {"1", "3", "9", "5"},
        {"2", "1", "11", "4"}, {"2", "2", "10", "5"}, {"2", "3", "10", "4"},
        {"3", "1", "11", "5"}, {"3", "2", "10", "6"}, {"3", "3", "10", "5"},
        {"", "1", "10", "5"},  {"9", "2", "10", "5"}, {"r=x", "3", "10", "5"},
    };
    for (const auto& [before, code, katilim, belki] : table)
        QTest::addRow("%s then %s", qPrintable(before.isEmpty() ? "empty" : before), qPrintable(code))
            << before << code << katilim << belki;
}

void TestCourseEventTables::countTable()
{
    QFETCH(QString, before);
    QFETCH(QString, code);
    QFETCH(QString, katilim);
    QFETCH(QString, belki);
    EtkinlikRecord e;
    e.my = before;
    e.katilim = QStringLiteral("10");
    e.belki = QStringLiteral("5");
    Etkinlik_db::applyStatusChoice(e, code);
    QCOMPARE(e.katilim, katilim);
    QCOMPARE(e.belki, belki);
    // The choice is stored even when the old status was unknown and the counts did not move, so
    // the next choice starts from a known status.
    QCOMPARE(e.my, code);
}

// One record goes through all the steps, so each choice must undo the one before it: 12 and 5
// become 13 and 5, then 12 and 6, then 12 and 5.
void TestCourseEventTables::countSequence()
{
    EtkinlikRecord e;
    Etkinlik_db::readEventStatus(QStringLiteral("0~1:12~2:5"), e);
    const QList<std::tuple<QString, QString, QString>> steps = {
        {"1", "13", "5"}, {"2", "12", "6"}, {"3", "12", "5"}};
    for (const auto& [code, katilim, belki] : steps) {
        Etkinlik_db::applyStatusChoice(e, code);
        QCOMPARE(e.katilim, katilim);
        QCOMPARE(e.belki, belki);
    }
    QCOMPARE(e.my, QStringLiteral("3"));

    // Read as numbers, written as their shortest text; nothing keeps a count from going below 0.
    EtkinlikRecord padded;
    // my is left at its default here, which has to be a status the table knows; with an unknown
    // one the count would stay 007 instead of becoming 8.
    padded.katilim = QStringLiteral("007");
    Etkinlik_db::applyStatusChoice(padded, QStringLiteral("1"));
    QCOMPARE(padded.katilim, QStringLiteral("8"));
    EtkinlikRecord going;
    going.my = QStringLiteral("1");
    Etkinlik_db::applyStatusChoice(going, QStringLiteral("3"));
    QCOMPARE(going.katilim, QStringLiteral("-1"));
    EtkinlikRecord empty;
    // An empty count is taken as 0, so the choice makes it 1.
    empty.belki = QString();
    Etkinlik_db::applyStatusChoice(empty, QStringLiteral("2"));
    QCOMPARE(empty.belki, QStringLiteral("1"));
}

// The scale is the larger of the width and height ratios, so the area is always covered. For 1024
// x 768 the ratios are about 1.016 and 0.762; the larger gives 1040 x 780, and the 195 extra units
// hang below the area.
void TestCourseEventTables::coverFit_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QSizeF>("fitted");
    QTest::addColumn<qreal>("x");
    // A 1040 x 585 area, the card of a 1080-wide screen.
    QTest::newRow("16:9 fills it") << QSize(1280, 720) << QByteArray("JPEG") << QSizeF(1040, 585) << 0.0;
    QTest::newRow("4:3 fills the width, its foot clipped")
        << QSize(1024, 768) << QByteArray("PNG") << QSizeF(1040, 780) << 0.0;
    // The height ratio 585 / 720 = 0.8125 wins and makes the width 1365. The surplus is split
    // evenly: (1040 - 1365) / 2 = -162.5.
    QTest::newRow("21:9 fills the height, centred")
        << QSize(1680, 720) << QByteArray("JPEG") << QSizeF(1365, 585) << -162.5;
}

void TestCourseEventTables::coverFit()
{
    QFETCH(QSize, picture);
    QFETCH(QByteArray, format);
    QFETCH(QSizeF, fitted);
    QFETCH(qreal, x);
    // Declared before the area so that it is destroyed after it: the area's destructor takes its
    // frame listener off this platform's clock.
    TestPlatform platform;
    const QUrl url("http://img.example/p");
    platform.service.serve(url, encoded(picture, format.constData()));
    PictureArea area(QSizeF(1040, 585), QStringLiteral("kursIcon"), QPointF(520, 292.5), QRectF(1, 0, 1040, 584));
    int fittedCalls = 0;
    area.load(url.toString(), [&] { ++fittedCalls; });
    QVERIFY(area.placeholder->isVisible());
    QVERIFY(!area.img_mc->isVisible());
    // load() leaves one frame listener behind, through which the area looks for its picture on
    // each frame until it is fitted or has failed.
    QCOMPARE(platform.clock.frameListeners(), 1);

    QVERIFY(platform.settle());
    QVERIFY(!area.fitted());   // looked at on the next frame
    platform.clock.advance(FakeClock::FRAME_MS);
    QVERIFY(area.fitted());
    QCOMPARE(fittedCalls, 1);
    // The listener must go once the picture is fitted; otherwise the area would keep looking on
    // later frames.
    QCOMPARE(platform.clock.frameListeners(), 0);
    QCOMPARE(area.picture->size(), fitted);
    // Scaled once, on the decoding thread: the picture is drawn pixel for pixel.
    QCOMPARE(area.picture->image().size(), fitted.toSize());
    QCOMPARE(area.fittedImage().size(), fitted.toSize());
    QCOMPARE(area.img_mc->x(), x);
    QVERIFY(area.img_mc->isVisible());
    QVERIFY(!area.placeholder->isVisible());
}

void TestCourseEventTables::pictureDecodedOffTheInterfaceThread()
{
    TestPlatform platform;
    const QUrl url("http://img.example/big.png");
    platform.service.serve(url, encoded(QSize(1280, 720), "PNG"));
    PictureArea area(QSizeF(640, 360), QStringLiteral("etkinlikIcon"), QPointF(320, 125), QRectF(0, 0, 640, 360));
    area.load(url.toString());
    QVERIFY(platform.settle());
    QCOMPARE(ImageLoader::decodesInFlight(), 0);
    // No frame has passed yet, but the image is already 640 x 360. The scaling comes with the
    // decoding, and the frame listener does not do it.
    QCOMPARE(area.picture->image().size(), QSize(640, 360));

    // The bytes are handed on and the call returns before any decoding: the picture is only
    // there after the interface thread has taken it back.
    Bitmap holder;
    ImageLoader::landBytes(&holder, encoded(QSize(1280, 720), "PNG"), {}, QSizeF(320, 180));
    // This and the next check must come before settle(), which lets the decoded picture reach the
    // holder.
    QCOMPARE(ImageLoader::decodesInFlight(), 1);
    QVERIFY(holder.image().isNull());
    QVERIFY(platform.settle());
    QCOMPARE(holder.image().size(), QSize(320, 180));

    // A failure keeps the placeholder and stops looking.
    PictureArea broken(QSizeF(640, 360), QStringLiteral("etkinlikIcon"), QPointF(320, 125), QRectF(0, 0, 640, 360));
    // A PNG starts with an 8-byte signature and a 25-byte header chunk, so 30 bytes end inside
    // that chunk and hold no pixel data.
    platform.service.serve(QUrl("http://img.example/cut.png"), encoded(QSize(40, 40), "PNG").left(30));
    broken.load(QStringLiteral("http://img.example/cut.png"));
    QVERIFY(platform.settle());
    // One frame is enough for a good picture to be fitted. Running five shows that the failure
    // lasts.
    platform.clock.advance(5 * FakeClock::FRAME_MS);
    QVERIFY(broken.failed());
    QVERIFY(!broken.fitted());
    QVERIFY(broken.placeholder->isVisible());
    // The first area of this test also had its listener until these frames ran, so 0 means that
    // both the fitted and the failed area have let go.
    QCOMPARE(platform.clock.frameListeners(), 0);
}

void TestCourseEventTables::areaGoneBeforeItsPicture()
{
    TestPlatform platform;
    const QUrl url("http://img.example/p.jpg");
    platform.service.serve(url, encoded(QSize(1280, 720), "JPEG"));
    // Created with new so that the test can destroy it while its picture is still on the way.
    auto* area = new PictureArea(QSizeF(640, 360), QStringLiteral("kursIcon"), QPointF(320, 180), QRectF(0, 0, 640, 360));
    area->load(url.toString());
    QCOMPARE(platform.clock.frameListeners(), 1);
    delete area;   // a rebuild dropped the row
    QCOMPARE(platform.clock.frameListeners(), 0);
    // The late reply and the next frame now run with the area gone. Nothing is compared
    // afterwards: the test passes if neither step touches the deleted object.
    QVERIFY(platform.settle());
    platform.clock.advance(FakeClock::FRAME_MS);
}

// The class with Q_OBJECT lives in a .cpp file, so the moc output has to be included below for its
// meta-object code to be built in.
QTEST_MAIN(TestCourseEventTables)
#include "test_course_event_tables.moc"
