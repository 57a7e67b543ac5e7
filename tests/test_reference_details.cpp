// The job-ad and institution details and the links of every reference screen, on the whole
// shell: the detail's blocks and contact rows, each contact's link (one table of fields to
// links), nothing opened during a drag, the documents' and videos' addresses as sent, and a
// detail that keeps its own record while its list is fetched again.
#include "component/ScrollList/ListView.h"
#include "data/Ilan_db.h"
#include "data/Kurum_db.h"
#include "platform/display/Asset.h"
#include "platform/display/TextLabel.h"
#include "screens/DetailList.h"
#include "screens/IlanOku.h"
#include "screens/IlanOkuList.h"
#include "screens/KurumOku.h"
#include "screens/KurumOkuList.h"
#include "screens/list/DetailBody.h"
#include "settings/GeneralSettings.h"
#include "support/ReferenceApp.h"
#include "support/Tap.h"
#include <QtTest>

namespace {
// A job ad and an institution with these contacts.
QString ad(const QString& phone, const QString& mail, const QString& web)
{
    // The contacts close the record in the order phone, mail, web. The three-argument arg() fills
    // its markers in one pass, so a % inside a contact is not taken for another marker.
    return QStringLiteral("1041~22.12.2026~Kuzey Yapı~Açıklama~İnşaat~Ayşe Demir~%1~%2~%3").arg(phone, mail, web);
}
// The parameters do not follow the record's order: there, web, phone and fax stand before the
// contact person and the mail comes last. The fax is empty unless a test asks for one.
QString institution(const QString& phone, const QString& mail, const QString& web, const QString& fax = {})
{
    // To arg() the %20 of the discount text is a marker too. The four arguments go to the four
    // lowest numbers, 1 to 4, so %20 stays as it stands; a fifth argument would replace it.
    return QStringLiteral("Veskar Sağlık~%20 indirim~Cumhuriyet Mah.~%3~%1~%4~Dr. Nilay~%2").arg(phone, mail, web, fax);
}

// Takes a test all the way to an open detail: it sets the reply, opens the list and taps a row.
// The helpers then read the body's direct children by name, so that a test can compare what is
// shown without knowing places.
struct DetailApp : ReferenceApp {
    explicit DetailApp(const QString& kind, const QString& reply, int row = 0)
    {
        detailScreen = kind == "Ilan" ? "IlanOku" : "KurumOku";
        // The reply must stand ready before open(), which sends the request. Recording starts
        // after the opening and before the tap, so the event that opens the detail is caught:
        // detailsOpenAndClose() finds IlanOkuStart there.
        platform.service.reply(ReferenceApp::operation(kind), reply);
        open(kind);
        record(kind);
        tapRow(kind, row);
    }
    DetailList* list() const { return screen<DetailScreen>(detailScreen)->list(); }
    DetailBody* body() const { return list()->body(); }
    // The blocks give their labels the same names, so this walks the children and returns each
    // match in child order. The cast is unchecked: ask only for names that text labels carry.
    QStringList texts(const QString& name) const
    {
        QStringList all;
        for (DisplayObject* child : body()->children())
            if (child->name() == name)
                all << static_cast<TextLabel*>(child)->text();
        return all;
    }
    // A contact row is known by the _btn at the end of its target's name. The result keeps the
    // child order, so one comparison checks both which rows exist and how they follow each other.
    QStringList targets() const
    {
        QStringList names;
        for (DisplayObject* child : body()->children())
            if (child->name().endsWith("_btn"))
                names << child->name();
        return names;
    }
    // Set first in the constructor, since list() and body() look the detail up by this name.
    QString detailScreen;
};
}  // namespace

// Qt Test runs each private slot as a test, except the _data slots: these fill a table for the
// slot of the same name, which then runs once for each row. Each run builds its own app.
class TestReferenceDetails : public QObject {
    Q_OBJECT
private slots:
    void adBody();
    void institutionBody();
    void contactRowsStackUp();
    void links_data();
    void links();
    void faxOpensNothing();
    void noLinkDuringADrag_data();
    void noLinkDuringADrag();
    void detailsOpenAndClose();
    void detailKeepsItsRecordWhileTheListIsFetchedAgain_data();
    void detailKeepsItsRecordWhileTheListIsFetchedAgain();
    void documentsOpenAsSent_data();
    void documentsOpenAsSent();
    void documentTapDuringADragOpensNothing_data();
    void documentTapDuringADragOpensNothing();
};

void TestReferenceDetails::adBody()
{
    // The record stops after its fifth field and its description is empty, so the body meets an
    // empty value as well as fields that are missing altogether.
    DetailApp app("Ilan", "1041~22.12.2026~Kuzey Yapı~~İnşaat");
    QVERIFY(app.shown("IlanOku"));
    // The ad's detail takes the place of its list, while the institution's is laid over its own.
    QVERIFY(!app.shown("Ilan"));
    QCOMPARE(app.texts("id_txt"), QStringList{"İlan No : 1041"});
    QCOMPARE(app.texts("tarih_txt"), QStringList{"Tarih : 22.12.2026"});
    QCOMPARE(app.texts("label_txt"), QStringList({"Firma", "Açıklama", "Faaliyet Alanı", "Yetkili"}));
    // Every block shows, an empty value as empty; no contact row without a contact.
    QCOMPARE(app.texts("value_txt"), QStringList({"Kuzey Yapı", "", "İnşaat", ""}));
    QVERIFY(app.targets().isEmpty());
    auto* title = static_cast<TextLabel*>(app.screen<IlanOku>("IlanOku")->findByName("title_txt"));
    QCOMPARE(title->text(), QString("İş İlanları"));
    // Places are design units times this factor, so the comparisons hold at whatever size the app
    // runs.
    const qreal s = GeneralSettings::scaleFactor;
    QCOMPARE(app.body()->pos(), QPointF(20 * s, 20 * s));
    QCOMPARE(app.list()->y(), 100 * s);
}

void TestReferenceDetails::institutionBody()
{
    // Row 1 is the second record. The first has another name and address and no mail, so a detail
    // filled from the wrong row fails the comparisons below.
    DetailApp app("Kurum", "Kurum A~~Adres A~~~~~|Kurum B~Yarı fiyat~Adres B~~~~Ali~b@x.example", 1);
    QVERIFY(app.shown("KurumOku"));
    QVERIFY2(app.shown("Kurum"), "the list stays beneath the detail");
    QCOMPARE(app.texts("label_txt"), QStringList({"Kurum", "Açıklama", "Adres", "Yetkili"}));
    QCOMPARE(app.texts("value_txt"), QStringList({"Kurum B", "Yarı fiyat", "Adres B", "Ali"}));
    // Only a mail: one row, right below the last block.
    QCOMPARE(app.targets(), QStringList{"mail_btn"});
    QCOMPARE(app.texts("mail_txt"), QStringList{"b@x.example"});
}

void TestReferenceDetails::contactRowsStackUp()
{
    DetailApp app("Kurum", institution("0312 000", "a@x.example", "x.example", "0312 001"));
    // The rows come in this order whatever the record's own order, where the web address stands
    // before the phone.
    QCOMPARE(app.targets(), QStringList({"telefon_btn", "fax_btn", "mail_btn", "web_btn"}));
    const qreal s = GeneralSettings::scaleFactor;
    QList<const Asset*> icons;
    // The rows' places are read from their icons. They are the only Asset children of the body,
    // one for each contact, which the count of four confirms.
    for (DisplayObject* child : app.body()->children())
        if (auto* icon = dynamic_cast<Asset*>(child))
            icons << icon;
    QCOMPARE(icons.size(), 4);
    // The distance runs from the bottom of one icon to the top of the next, so icons of different
    // heights still leave 50 units between them.
    for (int i = 1; i < icons.size(); ++i)
        QCOMPARE(icons.at(i)->y(), icons.at(i - 1)->y() + icons.at(i - 1)->height() + 50 * s);
    const DisplayObject* phone = app.body()->childByName("telefon_btn");
    // The target reaches 10 units above its icon and 10 below it. Of the 50 units between two
    // icons 30 stay free, so neighbouring targets do not overlap.
    QCOMPARE(phone->y(), icons.first()->y() - 10 * s);
    QCOMPARE(phone->height(), icons.first()->height() + 20 * s);

    // Without a phone and a fax, the mail row takes the phone row's place.
    DetailApp fewer("Kurum", institution("", "a@x.example", "x.example"));
    QCOMPARE(fewer.targets(), QStringList({"mail_btn", "web_btn"}));
    // The phone target belongs to the first app, which must therefore still be alive here.
    QCOMPARE(fewer.body()->childByName("mail_btn")->y(), phone->y());
}

void TestReferenceDetails::links_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("phone");
    QTest::addColumn<QString>("mail");
    QTest::addColumn<QString>("web");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("link");   // empty: no row to tap
    // One spelling of a number with the link each screen makes of it. For "532 000 00 00" the ad
    // dials "tel:0532 000 00 00" and the institution "tel:532 000 00 00"; a number that has its 0
    // is the same on both.
    const struct {
        const char* name;
        const char* phone;
        const char* ilan;    // the ad dials a number without its leading 0 with one
        const char* kurum;   // the institution dials it as stored
    } phones[] = {
        {"0532", "0532 000 00 00", "tel:0532 000 00 00", "tel:0532 000 00 00"},
        {"532", "532 000 00 00", "tel:0532 000 00 00", "tel:532 000 00 00"},
        {"+90", "+90 532 000 00 00", "tel:0+90 532 000 00 00", "tel:+90 532 000 00 00"},
        {"space", " 532", "tel:0 532", "tel: 532"},
    };
    for (const auto& p : phones) {
        QTest::newRow(qPrintable(QStringLiteral("ad phone %1").arg(p.name)))
            << "Ilan" << p.phone << "" << "" << "telefon_btn" << p.ilan;
        QTest::newRow(qPrintable(QStringLiteral("institution phone %1").arg(p.name)))
            << "Kurum" << p.phone << "" << "" << "telefon_btn" << p.kurum;
    }
    const struct {
        const char* web;
        const char* link;
    } webs[] = {
        {"www.x.example", "http://www.x.example"},
        {"https://x.example", "https://x.example"},
        {"x.example/http", "x.example/http"},
        {"HTTP://X.EXAMPLE", "http://HTTP://X.EXAMPLE"},
    };
    // Each screen adds four web rows, one mail row and three empty ones. With the eight phone rows
    // above the table has 24.
    for (const QString& screen : {QStringLiteral("Ilan"), QStringLiteral("Kurum")}) {
        for (const auto& w : webs)
            QTest::newRow(qPrintable(screen + " web " + w.web)) << screen << "" << "" << w.web << "web_btn" << w.link;
        QTest::newRow(qPrintable(screen + " mail")) << screen << "" << "a@x.example" << "" << "mail_btn"
                                                    << "mailto:a@x.example";
        // All three contacts are empty here, and so is the link, which tells links() to expect no
        // target of that name.
        for (const char* target : {"telefon_btn", "mail_btn", "web_btn"})
            QTest::newRow(qPrintable(screen + " empty " + target)) << screen << "" << "" << "" << target << "";
    }
}

void TestReferenceDetails::links()
{
    QFETCH(QString, screen);
    QFETCH(QString, phone);
    QFETCH(QString, mail);
    QFETCH(QString, web);
    QFETCH(QString, target);
    QFETCH(QString, link);
    DetailApp app(screen, screen == "Ilan" ? ad(phone, mail, web) : institution(phone, mail, web));
    if (link.isEmpty()) {
        QVERIFY(!app.targets().contains(target));
        // With no row there is nothing to tap, so the name is handed straight to the body's click
        // handling. Even then an empty contact must not become a bare "tel:" or "mailto:".
        app.body()->clickSend(target);
        QVERIFY(app.platform.urls.opened.isEmpty());
        return;
    }
    app.tap(target);
    // The whole list is compared, so a tap that opened its link twice would fail as well.
    QCOMPARE(app.platform.urls.opened, QList<QUrl>{QUrl(link)});
    QVERIFY2(app.shown(app.detailScreen), "the app stays where it is");
}

void TestReferenceDetails::faxOpensNothing()
{
    DetailApp app("Kurum", institution("", "", "", "0312 001"));
    QCOMPARE(app.targets(), QStringList{"fax_btn"});
    QCOMPARE(app.texts("fax_txt"), QStringList{"0312 001"});
    // The recorder now listens to the detail instead of the list, so an event sent by the tap on
    // the fax row would show up in it.
    app.record("KurumOku");
    app.tap("fax_btn");
    QVERIFY(app.platform.urls.opened.isEmpty());
    QVERIFY(app.recorder->ids.isEmpty());
}

void TestReferenceDetails::noLinkDuringADrag_data()
{
    QTest::addColumn<QString>("screen");
    QTest::newRow("ad") << "Ilan";
    QTest::newRow("institution") << "Kurum";
}

void TestReferenceDetails::noLinkDuringADrag()
{
    QFETCH(QString, screen);
    DetailApp app(screen, screen == "Ilan" ? ad("0532", "a@x.example", "x.example") : institution("0532", "a@x.example", "x.example"));
    // The finger goes down on the web row itself and is lifted 120 higher. The press alone would
    // qualify as a tap; the movement has to cancel it.
    const QPointF from = Tap::centreOf(app.body()->childByName("web_btn"));
    Tap::drag(from, from - QPointF(0, 120));
    QVERIFY(app.platform.settle());
    QVERIFY(app.platform.urls.opened.isEmpty());
    // Once it has come to rest, a plain tap opens the link.
    app.platform.clock.advance(2000);
    QVERIFY(app.platform.settle());
    app.tap("web_btn");
    QCOMPARE(app.platform.urls.opened, QList<QUrl>{QUrl("http://x.example")});
}

void TestReferenceDetails::detailsOpenAndClose()
{
    DetailApp ilan("Ilan", ad("", "", "") + "|" + ad("", "", ""));
    // Only the event that opens the detail is recorded, since the constructor starts recording
    // after the list is open.
    QCOMPARE(ilan.recorder->ids, QStringList{"IlanOkuStart"});
    ilan.platform.lifecycle.pressBack();
    QVERIFY(ilan.platform.settle());
    QVERIFY(ilan.shown("Ilan"));
    QVERIFY(!ilan.shown("IlanOku"));
    // The list came back with the rows it had; no second request was sent.
    QCOMPARE(ilan.platform.service.count("joblist2"), 1);

    DetailApp kurum("Kurum", institution("", "", ""));
    kurum.platform.lifecycle.pressBack();
    QVERIFY(kurum.platform.settle());
    QVERIFY(!kurum.shown("KurumOku"));
    // The institution list was beneath the detail all along, so the first back only uncovers it.
    // The second one leaves it for AnaSayfa.
    QVERIFY(kurum.shown("Kurum"));
    kurum.platform.lifecycle.pressBack();
    QVERIFY(kurum.platform.settle());
    QVERIFY(!kurum.shown("Kurum"));
    QVERIFY(kurum.shown("AnaSayfa"));
    QCOMPARE(kurum.platform.service.count("foundations"), 1);
}

void TestReferenceDetails::detailKeepsItsRecordWhileTheListIsFetchedAgain_data()
{
    QTest::addColumn<QString>("screen");
    QTest::newRow("ad") << "Ilan";
    QTest::newRow("institution") << "Kurum";
}

// A second opening while the first request is out sends a second one; its reply may come while
// the detail of a row of the first is open, and hold fewer or other records.
void TestReferenceDetails::detailKeepsItsRecordWhileTheListIsFetchedAgain()
{
    QFETCH(QString, screen);
    // DetailApp does not fit here: it taps a row at once, while this test has to hold the replies
    // back first.
    ReferenceApp app;
    const QString op = ReferenceApp::operation(screen);
    const bool isAd = screen == "Ilan";
    // The numbers differ only in their last digits, so the number dialled at the end tells which
    // record the detail holds.
    const QString first = isAd ? ad("0532 111", "", "") + "|" + ad("0532 222", "", "")
                               : institution("0312 111", "", "") + "|" + institution("0312 222", "", "");
    const QString second = isAd ? ad("0532 999", "", "") : institution("0312 999", "", "");
    // Held requests wait for release(). No reply has come when the list is opened again, so two
    // requests are out, and each release() below answers one of them.
    app.platform.service.hold(op);
    app.open(screen);
    app.back();
    app.open(screen);
    QVERIFY(app.platform.service.release(op, first));
    QVERIFY(app.platform.settle());
    // Row 1 exists only in the first reply. A detail that looked its record up again by row would
    // find nothing there once the second reply, with one record, is in.
    app.tapRow(screen, 1);
    const QString detail = isAd ? "IlanOku" : "KurumOku";
    QVERIFY(app.shown(detail));

    QVERIFY(app.platform.service.release(op, second));
    QVERIFY(app.platform.settle());
    app.tap("telefon_btn");
    // The expected number ends in 222, from the record that was tapped, and not in 999 from the
    // newer list.
    QCOMPARE(app.platform.urls.opened, QList<QUrl>{QUrl(isAd ? "tel:0532 222" : "tel:0312 222")});
}

void TestReferenceDetails::documentsOpenAsSent_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("link");
    // The blank and the query must survive. Both sides are compared as QUrl, so the blank is
    // compared in its parsed form.
    QTest::newRow("legislation") << "Mevzuat" << "Yönetmelik~http://docs.example.org/a b.pdf?x=1&y=2" << "http://docs.example.org/a b.pdf?x=1&y=2";
    // The record has one field only; a missing address must act like the empty one two rows below.
    QTest::newRow("legislation without address") << "Mevzuat" << "Yönetmelik" << "";
    QTest::newRow("video") << "Videolar" << "Seminer~https://video.example.org/v/1~01.12.2026" << "https://video.example.org/v/1";
    QTest::newRow("video without address") << "Videolar" << "Seminer~~01.12.2026" << "";
    QTest::newRow("document") << "Ajanda" << "-~Harita~http://docs.example.org/h.pdf" << "http://docs.example.org/h.pdf";
    QTest::newRow("document without address") << "Ajanda" << "~Harita" << "";
}

void TestReferenceDetails::documentsOpenAsSent()
{
    QFETCH(QString, screen);
    QFETCH(QString, reply);
    QFETCH(QString, link);
    ReferenceApp app;
    app.platform.service.reply(ReferenceApp::operation(screen), reply);
    app.open(screen);
    app.record(screen);
    app.tapRow(screen, 0);
    QCOMPARE(app.platform.urls.opened, link.isEmpty() ? QList<QUrl>{} : QList<QUrl>{QUrl(link)});
    QVERIFY(app.shown(screen));
    // These lists have no detail screen: a tap opens the address or does nothing, and in neither
    // case sends an event.
    QVERIFY(app.recorder->ids.isEmpty());
}

void TestReferenceDetails::documentTapDuringADragOpensNothing_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("record");
    QTest::newRow("legislation") << "Mevzuat" << "Belge %1~http://docs.example.org/%1.pdf";
    QTest::newRow("video") << "Videolar" << "Video %1~http://video.example.org/%1~";
    QTest::newRow("document") << "Ajanda" << "~Belge %1~http://docs.example.org/%1.pdf";
    QTest::newRow("institution") << "Kurum" << "Kurum %1~~~~~~~";
    QTest::newRow("ad") << "Ilan" << "%1~d~Firma %1~~alan";
}

void TestReferenceDetails::documentTapDuringADragOpensNothing()
{
    QFETCH(QString, screen);
    QFETCH(QString, record);
    ReferenceApp app;
    QStringList records;
    for (int i = 10; i < 40; ++i)
        records << record.arg(i);
    app.platform.service.reply(ReferenceApp::operation(screen), records.join("|"));
    app.open(screen);
    app.record(screen);
    app.dragRow(screen, 3, 200);
    QVERIFY(app.platform.urls.opened.isEmpty());
    // A tap on the last two screens of the table would send an event and not open an address, so
    // both lists are checked for every screen.
    QVERIFY(app.recorder->ids.isEmpty());
}

// The class is declared in this source file, so its generated meta-object code has to be included
// below or the slots could not be found and linked.
QTEST_MAIN(TestReferenceDetails)
#include "test_reference_details.moc"
