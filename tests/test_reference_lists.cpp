// The five reference lists that fetch (job ads, institutions, legislation, technical documents,
// videos) on the whole shell: what an opening asks for and when, replies to rows or the empty
// state, the spinner, a failure, replies that cross (a second opening while the first request is
// out), the job ads after a long pause and after logout, and the rows' drawing.
#include "component/ScrollList/ListView.h"
#include "component/ScrollList/ScrollList.h"
#include "data/Ilan_db.h"
#include "data/Kurum_db.h"
#include "data/User_db.h"
#include "objects/EmptyState.h"
#include "platform/display/TextLabel.h"
#include "screens/FetchedListScreen.h"
#include "settings/GeneralSettings.h"
#include "support/ReferenceApp.h"
#include "support/Tap.h"
#include "utils/AppSharedObject.h"
#include <QtTest>

namespace {
// A reply to the "profile" request, its fields parted by "~". The second field is the number that
// the job ads send as identid.
const QString PROFILE = QStringLiteral(
    "48217~10000000146~m@example.org~Mehmet Yılmaz~0532~A Rh+~Adres 1~x8~x9~Elektrik~2008~Lisans~0~2~2.1~2.2~Kurs~1");

// A record of that screen's reply whose row shows `name`.
QString record(const QString& screen, const QString& name)
{
    // In a job ad the shown name is the third field, after a number and a date.
    if (screen == QLatin1String("Ilan"))
        return QStringLiteral("7~01.12.2026~%1~açıklama~alan~yetkili~0532~m@x.example~x.example").arg(name);
    if (screen == QLatin1String("Kurum"))
        return QStringLiteral("%1~indirim~adres~web~tel~fax~yetkili~mail").arg(name);
    // The leading "~" leaves the first field, the group, empty; the name comes second. Both %1
    // take the same text.
    if (screen == QLatin1String("Ajanda"))
        return QStringLiteral("~%1~http://x.example/%1.pdf").arg(name);   // a document of no group
    if (screen == QLatin1String("Videolar"))
        return QStringLiteral("%1~http://x.example/%1~01.12.2026").arg(name);
    // Mevzuat has no test of its own and lands here, as would any other screen name.
    return QStringLiteral("%1~http://x.example/%1.pdf").arg(name);
}

QString emptyTextOf(const QString& screen)
{
    // The line breaks at the end belong to the texts and are compared with them. An unknown screen
    // gives a null string.
    static const QHash<QString, QString> texts = {
        {"Ilan", "Henüz bir iş ilanı yok."},
        {"Kurum", "Anlaşmalı kurum bulunamadı.\n\n"},
        {"Mevzuat", "Mevzuat değişikliğine dair bir dosya bulunamadı.\n\n"},
        {"Ajanda", "Teknik Bilgiler dizini boş.\n\n"},
        {"Videolar", "Gösterilecek video bulunamadı.\n\n"}};
    return texts.value(screen);
}

QString titleOf(const QString& screen)
{
    static const QHash<QString, QString> titles = {{"Ilan", "İş İlanları"},        {"Kurum", "Anlaşmalı Kurumlar"},
                                                   {"Mevzuat", "Mevzuat Belgeleri"}, {"Ajanda", "Teknik Bilgiler"},
                                                   {"Videolar", "Videolar"}};
    return titles.value(screen);
}
}  // namespace

// Every slot builds its own ReferenceApp, with replies set by the test and a clock that the test
// moves. The table rows come from ReferenceApp::listScreens(), so a screen added there must also
// be known to record(), emptyTextOf() and titleOf().
class TestReferenceLists : public QObject {
    Q_OBJECT
private slots:
    void frame_data();
    void frame();
    void openingAsksWithItsFields_data();
    void openingAsksWithItsFields();
    void repliesToRows_data();
    void repliesToRows();
    void whenEachListIsFetched_data();
    void whenEachListIsFetched();
    void failureKeepsTheFlagAndTheRows_data();
    void failureKeepsTheFlagAndTheRows();
    void emptySecondReplyRemovesTheRows_data();
    void emptySecondReplyRemovesTheRows();
    void rowsTouchAndTheContainerIsPainted_data();
    void rowsTouchAndTheContainerIsPainted();
    void rowsStayAsLeftBetweenOpenings();
    void thousandRecords();
};

void TestReferenceLists::frame_data()
{
    QTest::addColumn<QString>("screen");
    for (const QString& s : ReferenceApp::listScreens())
        QTest::newRow(qPrintable(s)) << s;
}

void TestReferenceLists::frame()
{
    QFETCH(QString, screen);
    ReferenceApp app;
    // Held before the opening, so that the request stays out and the waiting state can be looked
    // at.
    app.platform.service.hold(ReferenceApp::operation(screen));
    app.open(screen);
    QVERIFY(app.shown(screen));
    QVERIFY(!app.shown("AnaSayfa"));
    auto* title = static_cast<TextLabel*>(app.list(screen)->findByName("title_txt"));
    QCOMPARE(title->text(), titleOf(screen));
    // The screen's own spinner, never the wait overlay, and no list yet.
    QVERIFY(app.spinning(screen));
    QVERIFY(!app.shown("Loader"));
    QVERIFY(!app.view(screen)->isVisible());
    // Null means that there is no empty state at all: while the reply is awaited, the screen must
    // not claim that there is nothing.
    QVERIFY(app.emptyText(screen).isNull());

    // An empty reply. The release reports true only if a request was really waiting.
    QVERIFY(app.platform.service.release(ReferenceApp::operation(screen), QString()));
    QVERIFY(app.platform.settle());
    QVERIFY(!app.spinning(screen));
    QCOMPARE(app.emptyText(screen), emptyTextOf(screen));
    // The job ads' empty text is larger than the others'.
    const qreal size = app.list(screen)->empty_mc->alert_txt->font().pixelSize();
    // Sizes are in design pixels, so each is multiplied by the scale before it is compared.
    QCOMPARE(size, (screen == "Ilan" ? 32 : 28) * GeneralSettings::scaleFactor);

    app.back();
    QVERIFY(!app.shown(screen));
    QVERIFY(app.shown("AnaSayfa"));
}

void TestReferenceLists::openingAsksWithItsFields_data()
{
    using Pairs = QList<QPair<QString, QString>>;
    QTest::addColumn<QString>("screen");
    QTest::addColumn<Pairs>("pairs");
    // The table is filled before this slot builds an app, so the setting may still be empty. The
    // version built into the program then stands in for it, and the slot itself checks that the
    // two agree.
    const QString v = GeneralSettings::APP_VERSION.isEmpty() ? QStringLiteral(ZUK_APP_VERSION) : GeneralSettings::APP_VERSION;
    // The pairs are compared as a list, so their order counts as much as their values.
    QTest::newRow("Ilan") << "Ilan" << Pairs{{"do", "joblist2"}, {"identid", "10000000146"}, {"v", v}};
    QTest::newRow("Kurum") << "Kurum" << Pairs{{"do", "foundations"}};
    QTest::newRow("Mevzuat") << "Mevzuat" << Pairs{{"do", "mevzuat"}};
    QTest::newRow("Ajanda") << "Ajanda" << Pairs{{"do", "teknik"}};
    QTest::newRow("Videolar") << "Videolar" << Pairs{{"do", "videos"}, {"v", v}};
}

void TestReferenceLists::openingAsksWithItsFields()
{
    using Pairs = QList<QPair<QString, QString>>;
    QFETCH(QString, screen);
    QFETCH(Pairs, pairs);
    ReferenceApp app;
    app.open(screen);
    // Exactly one request: an opening asks for its own list and nothing else.
    QCOMPARE(app.platform.service.ops(), QStringList{ReferenceApp::operation(screen)});
    QCOMPARE(app.platform.service.last().pairs, pairs);
    // The version is the app's own, not the no-cache stamp of the URL.
    QCOMPARE(GeneralSettings::APP_VERSION, QString(ZUK_APP_VERSION));
}

void TestReferenceLists::repliesToRows_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QStringList>("rows");
    for (const QString& s : ReferenceApp::listScreens()) {
        const QString a = record(s, "Alfa"), b = record(s, "Beta");
        // Builds the row's title from the screen and the shape of the reply. The bytes live until
        // the end of the statement that uses them, which is as long as newRow needs them.
        const auto row = [&s](const char* shape) { return (s + ": " + shape).toUtf8(); };
        QTest::newRow(row("two").constData()) << s << a + "|" + b << QStringList{"Alfa", "Beta"};
        QTest::newRow(row("trailing |").constData()) << s << a + "|" << QStringList{"Alfa"};
        // The doubled separator makes an empty record between the two. It is passed over and gives
        // no blank row.
        QTest::newRow(row("||").constData()) << s << a + "||" + b << QStringList{"Alfa", "Beta"};
        // Every record is empty, so this ends like an empty reply, with the empty state.
        QTest::newRow(row("only separators").constData()) << s << "|||" << QStringList{};
        QTest::newRow(row("empty").constData()) << s << "" << QStringList{};
        // The whole text is one record: the first field of all but the job ads, whose company is the third.
        QTest::newRow(row("no ~").constData()) << s << "Gamma" << QStringList{s == "Ilan" ? "" : "Gamma"};
        // Cut off right after the shown name: the third field for a job ad, the second for a
        // technical document, the first for the others. The fields that are missing must not cost
        // the row.
        const QString shortRecord = s == "Ilan" ? "9~d~Delta" : s == "Ajanda" ? "~Delta" : "Delta";
        QTest::newRow(row("short record").constData()) << s << shortRecord << QStringList{"Delta"};
    }
}

void TestReferenceLists::repliesToRows()
{
    QFETCH(QString, screen);
    QFETCH(QString, reply);
    QFETCH(QStringList, rows);
    ReferenceApp app;
    app.platform.service.reply(ReferenceApp::operation(screen), reply);
    app.open(screen);
    QVERIFY(!app.spinning(screen));
    QCOMPARE(app.rowNames(screen), rows);
    // The list and the empty text exclude each other: one of them shows after a good reply, never
    // both and never neither.
    QCOMPARE(app.view(screen)->isVisible(), !rows.isEmpty());
    QCOMPARE(app.emptyText(screen), rows.isEmpty() ? emptyTextOf(screen) : QString());
}

void TestReferenceLists::whenEachListIsFetched_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("between");
    QTest::addColumn<int>("requests");
    for (const QString& s : ReferenceApp::listScreens()) {
        const QString rows = record(s, "Alfa");
        QTest::newRow(qPrintable(s + ": reopened")) << s << rows << "" << 1;
        // An empty reply is an answer like any other, so the list counts as fetched and is not
        // asked for again.
        QTest::newRow(qPrintable(s + ": reopened after an empty reply")) << s << "" << "" << 1;
        // Only the job ads are marked by the shell on a return after a long pause.
        QTest::newRow(qPrintable(s + ": after a long pause")) << s << rows << "pause" << (s == "Ilan" ? 2 : 1);
        QTest::newRow(qPrintable(s + ": after a short pause")) << s << rows << "short" << 1;
        QTest::newRow(qPrintable(s + ": after logout and login")) << s << rows << "logout" << 1;
    }
}

void TestReferenceLists::whenEachListIsFetched()
{
    QFETCH(QString, screen);
    QFETCH(QString, reply);
    QFETCH(QString, between);
    QFETCH(int, requests);
    ReferenceApp app;
    app.platform.store.values.insert(AppSharedObject::USER_OBJECT_ID, QStringLiteral("10000000146"));
    User_db::REGISTER = true;
    app.platform.service.reply("profile", PROFILE);
    const QString op = ReferenceApp::operation(screen);
    // Set before the opening and valid for later ones too, so a second request would also be
    // answered, and only the count tells the cases apart.
    app.platform.service.reply(op, reply);
    app.open(screen);
    QCOMPARE(app.platform.service.count(op), 1);

    if (between == "pause" || between == "short") {
        app.platform.lifecycle.deactivate();
        // One second on either side of 300 seconds: 301000 ms counts as a long pause, 299000 ms as
        // a short one. The test's own clock is moved, so nothing waits in real time.
        app.platform.clock.advance(between == "pause" ? 301000 : 299000);
        app.platform.lifecycle.activate();
        QVERIFY(app.platform.settle());
        // After a long pause the shell has already gone back to the main screen by itself; after a
        // short one the list still stands and has to be left.
        if (between == "short")
            app.back();
    } else if (between == "logout") {
        app.navigate("AnaSayfa", "OturumuKapat");
        QVERIFY(app.shown("Login"));
        app.logInMember();
    } else {
        app.back();
    }
    QVERIFY(app.shown("AnaSayfa"));
    // Adds back the first request, which the count no longer holds. After a logout the second
    // opening must therefore send none: 1 + 0 gives the expected 1, and the list has outlived the
    // change of login.
    const int forgotten = between == "logout" ? 1 : 0;   // a login forgets the requests before it
    app.open(screen);
    QCOMPARE(forgotten + app.platform.service.count(op), requests);
    QVERIFY(!app.spinning(screen));
}

void TestReferenceLists::failureKeepsTheFlagAndTheRows_data()
{
    QTest::addColumn<QString>("screen");
    for (const QString& s : ReferenceApp::listScreens())
        QTest::newRow(qPrintable(s)) << s;
}

void TestReferenceLists::failureKeepsTheFlagAndTheRows()
{
    QFETCH(QString, screen);
    ReferenceApp app;
    const QString op = ReferenceApp::operation(screen);
    // Only the next request fails; the one after it gets the reply set further down.
    app.platform.service.failOnce(op);
    app.open(screen);
    QVERIFY(!app.spinning(screen));
    // One failure shows one message, with a single button to close it.
    QCOMPARE(app.platform.dialogs.shown.size(), 1);
    QCOMPARE(app.platform.dialogs.last().title, QString("Bağlantı Sağlanamadı!"));
    QCOMPARE(app.platform.dialogs.last().buttons, QStringList{"Tamam"});
    QVERIFY(app.platform.dialogs.answer("Tamam"));
    // The area under the title stays empty, without the empty state.
    QVERIFY(app.emptyText(screen).isNull());
    QVERIFY(!app.view(screen)->isVisible());

    // The next opening asks again and shows the rows.
    app.back();
    app.platform.service.reply(op, record(screen, "Alfa"));
    app.open(screen);
    // The failed request and the repeated one. Had the failure marked the list as fetched, the
    // count would have stayed at 1 and the screen empty.
    QCOMPARE(app.platform.service.count(op), 2);
    QCOMPARE(app.rowNames(screen), QStringList{"Alfa"});

    // Where the request that fails comes after a good one (the job ads after a pause), the rows stay.
    if (screen != "Ilan")
        return;
    // Set by hand to what the shell sets on a return after a long pause, so that a list already
    // fetched is asked for again.
    Ilan_db::list_refresh = true;
    app.back();
    app.platform.service.failOnce(op);
    app.open(screen);
    // Failed, good, failed: three requests in all.
    QCOMPARE(app.platform.service.count(op), 3);
    // The mark is still set after the failure, so the next opening will ask once more, while the
    // rows and the records behind them remain.
    QVERIFY(Ilan_db::list_refresh);
    QCOMPARE(app.rowNames(screen), QStringList{"Alfa"});
    QCOMPARE(Ilan_db::list_ar.size(), 1);
}

void TestReferenceLists::emptySecondReplyRemovesTheRows_data()
{
    QTest::addColumn<QString>("screen");
    for (const QString& s : ReferenceApp::listScreens())
        QTest::newRow(qPrintable(s)) << s;
}

// A second opening while the first request is out sends a second one; an empty reply to it must
// not leave rows standing for records that are gone.
void TestReferenceLists::emptySecondReplyRemovesTheRows()
{
    QFETCH(QString, screen);
    ReferenceApp app;
    const QString op = ReferenceApp::operation(screen);
    app.platform.service.hold(op);
    app.open(screen);
    // Leaving the screen does not call off its request, which is why two are out after the second
    // opening.
    app.back();
    app.open(screen);
    QCOMPARE(app.platform.service.heldCount(op), 2);
    // One release answers one request, and the other stays out with the rows already on screen.
    QVERIFY(app.platform.service.release(op, record(screen, "Alfa") + "|" + record(screen, "Beta")));
    QVERIFY(app.platform.settle());
    QCOMPARE(app.rowNames(screen), QStringList({"Alfa", "Beta"}));

    // Recording starts only now, so what it holds at the end can only come from the tap below.
    app.record(screen);
    QVERIFY(app.platform.service.release(op, QString()));
    QVERIFY(app.platform.settle());
    QCOMPARE(app.emptyText(screen), emptyTextOf(screen));
    QVERIFY(!app.view(screen)->isVisible());
    // Hiding the list is not enough: the rows themselves have to be gone, or they would stand for
    // records that no longer exist.
    QVERIFY(app.rows(screen).isEmpty());
    // Where the rows stood, a tap finds nothing to open.
    Tap::at(QPointF(320, 160));
    QVERIFY(app.platform.settle());
    QVERIFY(app.recorder->ids.isEmpty());
    QVERIFY(app.platform.urls.opened.isEmpty());
}

void TestReferenceLists::rowsTouchAndTheContainerIsPainted_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("firstY");
    QTest::addColumn<int>("bottomMargin");
    for (const QString& s : ReferenceApp::listScreens()) {
        const int firstY = s == "Ajanda" ? 0 : 20;
        // The part of the screen's height kept free below the list, in design pixels.
        const int margin = s == "Ilan" || s == "Videolar" ? 130 : 0;
        // Two rows stay shorter than the view and thirty go beyond it, so both ways of working out
        // the painted height are used.
        QTest::newRow(qPrintable(s + ": short")) << s << 2 << firstY << margin;
        QTest::newRow(qPrintable(s + ": long")) << s << 30 << firstY << margin;
    }
}

void TestReferenceLists::rowsTouchAndTheContainerIsPainted()
{
    QFETCH(QString, screen);
    QFETCH(int, count);
    QFETCH(int, firstY);
    QFETCH(int, bottomMargin);
    ReferenceApp app(ScreenTest::Device::Desktop, QSize(1080, 1920));
    const qreal s = GeneralSettings::scaleFactor;
    QStringList records;
    // The number is padded to two digits, as in "Kayıt 05".
    for (int i = 0; i < count; ++i)
        records << record(screen, QStringLiteral("Kayıt %1").arg(i, 2, 10, QChar('0')));
    app.platform.service.reply(ReferenceApp::operation(screen), records.join("|"));
    app.open(screen);
    // All rows are needed here and not just those drawn so far, since the positions are checked
    // down to the last one.
    const QList<ReferenceApp::RowSeen> rows = app.allRows(screen);
    QCOMPARE(rows.size(), count);
    QCOMPARE(rows.first().y, firstY * s);
    qreal y = firstY * s;
    for (const ReferenceApp::RowSeen& row : rows) {
        // A margin of 20 on the left, and a width less 40, which leaves the same 20 on the right.
        QCOMPARE(row.x, 20 * s);
        // Each row must start exactly where the one before it ended, with its real height, so
        // neither a gap nor an overlap can add up unseen.
        QCOMPARE(row.y, y);
        QCOMPARE(row.width, 1080 - 40 * s);
        QVERIFY(row.cached);
        y = row.y + row.height;
    }
    ListView* view = app.view(screen);
    // What is left of the screen under the title, which takes 100, and above the bottom margin.
    const qreal visible = 1920 - 100 * s - bottomMargin * s;
    const qreal rowsHeight = y - firstY * s;
    // With a scale of 1 and a margin of 130, the view would be 1920 - 100 - 130 = 1690 high. Rows
    // of 600 in all would give a painted height of 1690 - 40 = 1650, and rows of 3000 would give
    // 3040. A short list is painted to nearly the full view, a long one a little past its rows.
    const qreal painted = rowsHeight < visible ? visible - 40 * s : rowsHeight + 40 * s;
    QCOMPARE(view->container->y(), 100 * s);
    QCOMPARE(view->container->graphics().bounds().height(), painted);
    // The technical documents make their scrolling list only once the rows do not fit.
    QCOMPARE(view->scrollList() != nullptr, screen != "Ajanda" || rowsHeight > visible);
}

void TestReferenceLists::rowsStayAsLeftBetweenOpenings()
{
    ReferenceApp app;
    QStringList records;
    for (int i = 0; i < 30; ++i)
        records << record("Kurum", QStringLiteral("Kurum %1").arg(i));
    app.platform.service.reply("foundations", records.join("|"));
    app.open("Kurum");
    ListView* view = app.view("Kurum");
    app.dragRow("Kurum", 4, 300);
    // Gives any movement after the drag time to end; a position read earlier could still change by
    // itself.
    app.platform.clock.advance(2000);
    QVERIFY(app.platform.settle());
    const QList<DisplayObject*> before = app.rows("Kurum");
    const qreal scrolled = view->container->y();
    // Resting, the container stands at 100 design pixels; a smaller y proves that the drag really
    // moved it. Without that, the comparison at the end would show nothing.
    QVERIFY(scrolled < 100 * GeneralSettings::scaleFactor);
    app.back();
    app.open("Kurum");
    QCOMPARE(app.platform.service.count("foundations"), 1);
    // Compares pointers, so the very same row objects must be there and not new ones that look
    // alike.
    QCOMPARE(app.rows("Kurum"), before);
    QCOMPARE(view->container->y(), scrolled);
}

// Rows are built once per good reply and then only moved: a long list takes one build.
void TestReferenceLists::thousandRecords()
{
    ReferenceApp app;
    QStringList records;
    for (int i = 0; i < 1000; ++i)
        records << record("Mevzuat", QStringLiteral("Belge %1").arg(i));
    app.platform.service.reply("mevzuat", records.join("|"));
    app.open("Mevzuat");
    // What the view shows is drawn at once, the rest as the list is scrolled to it.
    QVERIFY(app.rows("Mevzuat").size() < 100);
    // Asking for all the rows brings in those that were not drawn yet, and none of the thousand
    // may be missing.
    QCOMPARE(app.allRows("Mevzuat").size(), 1000);
    const DisplayObject* first = app.rows("Mevzuat").first();
    app.back();
    app.open("Mevzuat");
    // The same object as before: reopening must reuse the row, since building a long list anew
    // each time would be slow.
    QCOMPARE(app.rows("Mevzuat").first(), first);
}

// Supplies main for this test program; as the class is defined in this source file, its .moc has
// to be included below.
QTEST_MAIN(TestReferenceLists)
#include "test_reference_lists.moc"
