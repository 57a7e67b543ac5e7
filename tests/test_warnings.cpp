// The certificate warnings on the whole shell: this screen's own reading of the certificates
// reply into cards, the cards as drawn (the clocks, the second line, the alert), "r=x" and
// transport failures while shown and after closing, the empty state, the alert's blink on the
// test clock, and a new request on every opening.
#include "data/Uyari_db.h"
#include "objects/EmptyState.h"
#include "platform/display/Asset.h"
#include "platform/display/Stage.h"
#include "platform/display/TextLabel.h"
#include "screens/Uyari.h"
#include "screens/UyariList.h"
#include "screens/list/UyariListClip.h"
#include "settings/ColorSettings.h"
#include "settings/GeneralSettings.h"
#include "support/ScreenTest.h"
#include "utils/Dialogs.h"
#include <QtTest>

namespace {
const QString SIM = QStringLiteral("Serbest DORANE Belgesi (SİM)");
const QString ITB = QStringLiteral("İşyeri Tescil Belgesi (İTB)");

// A logged-in member on the home page, the warnings one tap away.
struct App : ScreenTest {
    // The page member below is looked up before this body runs, so the screen exists before the
    // login.
    App()
    {
        logInMember();
        record(QStringLiteral("Uyari"));
    }

    // The reply is set before the navigation, because the request goes out as the screen opens.
    // The overload without a reply asks again and gets the text set last.
    void open(const QString& reply)
    {
        platform.service.reply(QStringLiteral("simitb"), reply);
        open();
    }
    void open() { navigate(QStringLiteral("AnaSayfa"), QStringLiteral("MenuUyariStart")); }
    void close() { navigate(QStringLiteral("Uyari"), QStringLiteral("UyariClose")); }
    // Lets one held reply through, then ends the hold so that later openings are answered at once.
    // The settling comes last, so a test sees the cards already built.
    void release()
    {
        QVERIFY(platform.service.release(QStringLiteral("simitb")));
        platform.service.hold(QStringLiteral("simitb"), false);
        QVERIFY(platform.settle());
    }

    QList<UyariListClip*> cards() const
    {
        QList<UyariListClip*> cards;
        // The cast is unchecked: it holds only while list_mc has nothing but cards as children.
        for (DisplayObject* child : page->list()->list_mc->children())
            cards << static_cast<UyariListClip*>(child);
        return cards;
    }
    // What each card shows: name|first line|second line (or "-" when hidden)|alert (or "-").
    QStringList drawn() const
    {
        // Reads what is on the card, not what is in Uyari_db. For "1~31.12.2026~12~~~" the one
        // entry ends in "|Durum : Aktif|31.12.2026|Son 12 Gün".
        QStringList drawn;
        for (const UyariListClip* card : cards()) {
            const bool dates = card->dtarih_txt->isVisible();
            drawn << QStringList{card->name_txt->text(), card->btarih_txt->text(),
                                 dates ? card->dtarih_txt->text() : QStringLiteral("-"),
                                 card->alert_mc->isVisible() ? card->alert_txt->text() : QStringLiteral("-")}
                         .join('|');
        }
        return drawn;
    }
    // True before a reply and after a failed one. A reply that was read but gives no card shows
    // the empty state instead, so it does not count as empty here.
    bool bodyEmpty() const { return !page->list()->isVisible() && !page->emptyState()->isVisible(); }
    // Counts dialogs already answered too, so a count that stays at 1 proves that a later reply
    // opened no second one.
    int dialogs(const QString& title, const QString& message) const
    {
        return int(std::count_if(platform.dialogs.shown.cbegin(), platform.dialogs.shown.cend(),
                                 [&](const ScriptedDialogs::Shown& d) { return d.title == title && d.message == message; }));
    }

    Uyari* page = screen<Uyari>(QStringLiteral("Uyari"));
};
}  // namespace

class TestWarnings : public QObject {
    Q_OBJECT
private slots:
    void request();
    void cards_data();
    void cards();
    void cardLooks();
    void noRecord();
    void failures();
    void repliesAfterClosing();
    void emptyState();
    void lastOfTwoRepliesDecides();
    void alertBlinks();
    void hiddenBlinkLeavesTheAlertAlone();
    void reopeningAsksAgain();
};

void TestWarnings::request()
{
    App app;
    // Without the hold the reply would arrive during open(), and the state before it could not be
    // looked at.
    app.platform.service.hold(QStringLiteral("simitb"));
    app.open(QStringLiteral("1~31.12.2026~12~X~Y~45"));
    using Pairs = QList<QPair<QString, QString>>;
    // The pairs are compared in order, so swapping "do" and "identid" in the request fails here.
    QCOMPARE(app.platform.service.last("simitb").pairs, (Pairs{{"do", "simitb"}, {"identid", "10000000146"}}));
    QVERIFY(app.shown("Uyari"));
    // Until the reply: nothing below the title bar, no spinner, no wait overlay.
    QVERIFY(app.bodyEmpty());
    QVERIFY(!app.shown("Loader"));
    QVERIFY(!Stage::current()->findVisible(QStringLiteral("load_mc")));
    app.release();
    QCOMPARE(app.cards().size(), 2);
    QVERIFY(app.page->list()->isVisible());
    QVERIFY(app.page->list()->scrollList());
    QVERIFY(Uyari_db::list_refresh);
    QVERIFY(app.recorder->ids.contains("LoaderOff"));

    app.tap(QStringLiteral("back_btn"));
    QCOMPARE(app.recorder->ids.last(), QStringLiteral("UyariClose"));
    QVERIFY(app.shown("AnaSayfa"));
    QVERIFY(!app.page->list()->isVisible());
}

void TestWarnings::cards_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QStringList>("cards");
    // An empty alert stands for a hidden one and becomes "-", the mark that drawn() uses.
    const auto sim = [](const QString& date, const QString& alert) {
        return SIM + "|Durum : Aktif|" + date + "|" + (alert.isEmpty() ? QStringLiteral("-") : alert);
    };
    const auto itb = [](const QString& line) { return ITB + "|" + line + "|-|-"; };
    QTest::newRow("both, 12 days") << "1~31.12.2026~12~İTB-2024-0117~30.06.2027~45"
                                   << QStringList{sim("31.12.2026", "Son 12 Gün"), itb("45")};
    // This row and the next fix the limit of the alert: 29 days still show it, 30 days give the
    // same card without it.
    QTest::newRow("29 days") << "1~01.01.2027~29~~~" << QStringList{sim("01.01.2027", "Son 29 Gün")};
    QTest::newRow("30 days") << "1~01.01.2027~30~~~" << QStringList{sim("01.01.2027", "")};
    // With 0 days or fewer left there is no SİM card at all. The İTB value 7 is there to show that
    // the other card does not depend on it.
    QTest::newRow("0 days") << "1~01.01.2027~0~~~7" << QStringList{itb("7")};
    QTest::newRow("-3 days") << "1~01.01.2027~-3~~~7" << QStringList{itb("7")};
    // The days are compared as a number but drawn as the text that came, hence "07" and not "7".
    QTest::newRow("07 days keeps its zero") << "1~01.01.2027~07~~~" << QStringList{sim("01.01.2027", "Son 07 Gün")};
    QTest::newRow("days no number") << "1~01.01.2027~abc~~~7" << QStringList{itb("7")};
    QTest::newRow("SİM flag 0") << "0~01.01.2027~12~~~" << QStringList{};
    // The İTB card hangs on the last field alone: any text there, even "0" or "abc", makes a card
    // and is drawn as it came. Only an empty field gives none, as the row after next shows.
    QTest::newRow("İTB days 0 is a card") << "0~~~0~~0" << QStringList{itb("0")};
    QTest::newRow("İTB flag 0 does not matter here") << "0~~~0~~abc" << QStringList{itb("abc")};
    QTest::newRow("İTB days empty") << "0~~~İTB-1~30.06.2027~" << QStringList{};
    // An end date of "-1" hides the second line only; the card and its alert stay.
    QTest::newRow("SİM end date -1") << "1~-1~12~~~" << QStringList{SIM + "|Durum : Aktif|-|Son 12 Gün"};
    // Fields missing at the end count as empty. Here the İTB fields are gone and the SİM card
    // remains; in the next row the days are gone too, so no card is left.
    QTest::newRow("short reply") << "1~01.01.2027~5" << QStringList{sim("01.01.2027", "Son 5 Gün")};
    QTest::newRow("shorter reply") << "1~01.01.2027" << QStringList{};
}

void TestWarnings::cards()
{
    QFETCH(QString, reply);
    QFETCH(QStringList, cards);
    App app;
    app.open(reply);
    QCOMPARE(app.drawn(), cards);
    QCOMPARE(Uyari_db::list_ar.size(), cards.size());
    // After a reply that could be read, exactly one of the list and the empty state is visible.
    QCOMPARE(app.page->emptyState()->isVisible(), cards.isEmpty());
    QCOMPARE(app.page->list()->isVisible(), !cards.isEmpty());
}

void TestWarnings::cardLooks()
{
    App app;
    app.open(QStringLiteral("1~31.12.2026~12~İTB-2024-0117~30.06.2027~45"));
    // The SİM card comes first whenever both exist.
    const UyariListClip* sim = app.cards().at(0);
    const UyariListClip* itb = app.cards().at(1);
    // tint() is optional, so comparing with a filled optional also fails when the clock has no
    // tint at all.
    QCOMPARE(sim->bclock_mc->tint(), std::optional<QColor>(ColorSettings::button_blue));
    QCOMPARE(sim->dclock_mc->tint(), std::optional<QColor>(ColorSettings::button_red));
    QCOMPARE(sim->btarih_txt->color(), ColorSettings::button_blue);
    QCOMPARE(sim->dtarih_txt->color(), ColorSettings::button_red);
    QCOMPARE(sim->belge_mc->tint(), std::optional<QColor>(ColorSettings::logo_color));
    QCOMPARE(sim->alert_txt->color(), QColor(0xCC, 0x00, 0x00));
    QVERIFY(sim->bclock_mc->isVisible() && sim->dclock_mc->isVisible());
    // The card without dates hides both clocks and its second line, and keeps its height.
    QVERIFY(!itb->bclock_mc->isVisible() && !itb->dclock_mc->isVisible() && !itb->dtarih_txt->isVisible());
    QVERIFY(itb->btarih_txt->isVisible());
    QCOMPARE(itb->cardHeight(), sim->cardHeight());
    // Stacked with equal margins below the title bar.
    const qreal s = GeneralSettings::scaleFactor;
    // Scene coordinates include the scale, so the design distances 120 and 20 are multiplied by
    // it: at a scale of 2 the first card would start at 240 from the top and 40 from the left.
    const QRectF first = sim->mapRectToScene(sim->contentBounds());
    const QRectF second = itb->mapRectToScene(itb->contentBounds());
    QCOMPARE(first.top(), 120 * s);
    QCOMPARE(first.left(), 20 * s);
    QCOMPARE(second.top() - first.bottom(), 20 * s);
}

void TestWarnings::noRecord()
{
    App app;
    // "r=x" is answered with a dialog, not with the empty state, and leaves list_ar empty.
    app.open(QStringLiteral("r=x"));
    QCOMPARE(app.recorder->count("LoaderOff"), 1);
    QVERIFY(app.platform.dialogs.isOpen());
    QCOMPARE(app.platform.dialogs.current().title, QStringLiteral("Uyarı"));
    QCOMPARE(app.platform.dialogs.current().message, QStringLiteral("SİM ve İTB kaydınız bulunamadı"));
    QCOMPARE(app.platform.dialogs.current().buttons, QStringList{"Kapat"});
    QVERIFY(app.platform.dialogs.answer(QStringLiteral("Kapat")));
    QVERIFY(app.bodyEmpty());
    QVERIFY(Uyari_db::list_ar.isEmpty());

    // After closing: nothing at all.
    app.close();
    app.platform.service.hold(QStringLiteral("simitb"));
    // Asks again with "r=x" still set as the reply. The request is held, so its answer comes only
    // after the screen has closed.
    app.open();
    app.close();
    // Cleared after the closing, so that whatever is recorded from here on comes from the late
    // reply.
    app.recorder->clear();
    app.release();
    QCOMPARE(app.dialogs("Uyarı", "SİM ve İTB kaydınız bulunamadı"), 1);
    QVERIFY(app.recorder->ids.isEmpty());
    QVERIFY(app.shown("AnaSayfa"));
}

void TestWarnings::failures()
{
    App app;
    app.platform.service.fail(QStringLiteral("simitb"));
    app.open();
    QCOMPARE(app.recorder->count("LoaderOff"), 1);
    QCOMPARE(app.dialogs(Dialogs::CONNECTION_TITLE, Dialogs::CONNECTION_MESSAGE), 1);
    QVERIFY(app.platform.dialogs.answer(Dialogs::OK));
    QVERIFY(app.bodyEmpty());

    app.close();
    app.platform.service.hold(QStringLiteral("simitb"));
    app.open();
    app.close();
    app.recorder->clear();
    // Ends the held request as a failure. release() would deliver a reply instead, so the hold is
    // lifted and the service settled by hand.
    QVERIFY(app.platform.service.releaseFailure(QStringLiteral("simitb")));
    app.platform.service.hold(QStringLiteral("simitb"), false);
    QVERIFY(app.platform.settle());
    QCOMPARE(app.dialogs(Dialogs::CONNECTION_TITLE, Dialogs::CONNECTION_MESSAGE), 1);
    QVERIFY(app.recorder->ids.isEmpty());
}

// Unlike "r=x" and a failed request, a late reply with certificates is still worked through while
// the screen is hidden.
void TestWarnings::repliesAfterClosing()
{
    App app;
    app.platform.service.hold(QStringLiteral("simitb"));
    app.open(QStringLiteral("1~31.12.2026~12~X~Y~45"));
    app.close();
    // Set to false by hand, so that a true value below can only come from the late reply.
    Uyari_db::list_refresh = false;
    app.recorder->clear();
    app.release();
    // Read while hidden: the cards are filled and the wait overlay is told to go.
    QCOMPARE(Uyari_db::list_ar.size(), 2);
    QVERIFY(Uyari_db::list_refresh);
    QCOMPARE(app.recorder->ids, QStringList{"LoaderOff"});
    QVERIFY(!app.shown("Uyari"));

    // The next opening empties them, and shows nothing of them until its own reply.
    app.platform.service.hold(QStringLiteral("simitb"));
    app.open(QStringLiteral("0~~~~~9"));
    QVERIFY(Uyari_db::list_ar.isEmpty());
    QVERIFY(app.bodyEmpty());
    app.release();
    QCOMPARE(app.drawn(), QStringList{ITB + "|9|-|-"});
}

void TestWarnings::emptyState()
{
    App app;
    // Flag 0 rules out the SİM card and the empty last field the İTB card, so the reply is
    // readable but gives nothing to list.
    app.open(QStringLiteral("0~~0~0~~"));
    QVERIFY(app.page->emptyState()->isVisible());
    QCOMPARE(app.page->emptyState()->alert_txt->text(), QStringLiteral("SİM ve İTB kaydınız bulunamadı\n\n"));
    QVERIFY(!app.page->list()->isVisible());
    // A later opening with cards hides it again.
    app.close();
    app.open(QStringLiteral("0~~~~~3"));
    QVERIFY(!app.page->emptyState()->isVisible());
    QCOMPARE(app.cards().size(), 1);
}

// Closed and opened again before the first reply: the later reply replaces the body whole, so no
// card of the earlier one stays beside the empty state, and no empty state beside the cards.
void TestWarnings::lastOfTwoRepliesDecides()
{
    App app;
    app.platform.service.hold(QStringLiteral("simitb"));
    app.open();
    app.close();
    app.open();
    QVERIFY(app.platform.service.release(QStringLiteral("simitb"), QStringLiteral("1~31.12.2026~12~~~")));
    QVERIFY(app.platform.settle());
    QCOMPARE(app.cards().size(), 1);
    QVERIFY(app.platform.service.release(QStringLiteral("simitb"), QStringLiteral("0~~0~0~~")));
    QVERIFY(app.platform.settle());
    QVERIFY(app.page->emptyState()->isVisible());
    QVERIFY(!app.page->list()->isVisible());
    QVERIFY(app.cards().isEmpty());

    app.close();
    app.open();
    app.close();
    app.open();
    QVERIFY(app.platform.service.release(QStringLiteral("simitb"), QStringLiteral("0~~0~0~~")));
    QVERIFY(app.platform.settle());
    QVERIFY(app.platform.service.release(QStringLiteral("simitb"), QStringLiteral("0~~~~~3")));
    QVERIFY(app.platform.settle());
    QVERIFY(!app.page->emptyState()->isVisible());
    QCOMPARE(app.cards().size(), 1);
}

namespace {
// The time is added to what has already passed: steps of 250, 240 and 260 ms read the alert at
// 250, 490 and 750 ms.
qreal opacityAfter(App& app, qint64 ms)
{
    app.platform.clock.advance(ms);
    return app.cards().first()->alert_mc->opacity();
}
}  // namespace

// Held opaque for half a second, then out over half a second and back over the next, without
// end; a frame every 16 ms, so a value may lag its moment by one frame.
void TestWarnings::alertBlinks()
{
    App app;
    app.open(QStringLiteral("1~31.12.2026~12~~~"));
    // One frame of 16 ms in a fade of 500 ms changes the opacity by about 0.03, so 0.07 allows for
    // two frames.
    const qreal tolerance = 0.07;
    QCOMPARE(app.cards().first()->alert_mc->opacity(), 1.0);
    QCOMPARE(opacityAfter(app, 250), 1.0);
    QCOMPARE(opacityAfter(app, 240), 1.0);               // 490 ms: still held
    QVERIFY(qAbs(opacityAfter(app, 260) - 0.5) < tolerance);   // 750
    QVERIFY(opacityAfter(app, 250) < tolerance);               // 1000: transparent
    QVERIFY(qAbs(opacityAfter(app, 250) - 0.5) < tolerance);   // 1250
    QVERIFY(opacityAfter(app, 250) > 1 - tolerance);           // 1500: opaque, and no hold again
    QVERIFY(qAbs(opacityAfter(app, 250) - 0.5) < tolerance);   // 1750
    QVERIFY(opacityAfter(app, 250) < tolerance);               // 2000
    // After the first 500 ms a cycle lasts 1000 ms, so ten seconds on from 2000 ms the alert is
    // transparent again.
    QVERIFY(opacityAfter(app, 10 * 1000) < tolerance);         // 12000: still going

    // A rebuilt list starts afresh.
    app.close();
    app.open();
    QCOMPARE(app.cards().first()->alert_mc->opacity(), 1.0);
    QCOMPARE(opacityAfter(app, 400), 1.0);
    QVERIFY(qAbs(opacityAfter(app, 350) - 0.5) < tolerance);
}

void TestWarnings::hiddenBlinkLeavesTheAlertAlone()
{
    App app;
    app.open(QStringLiteral("1~31.12.2026~12~~~"));
    // Stops in the middle of a fade, where a blink that kept running would soon show.
    opacityAfter(app, 750);
    UyariListClip* card = app.cards().first();
    // A reply after closing builds its cards out of sight: they are not touched either.
    app.close();
    const qreal hidden = card->alert_mc->opacity();
    // With a cycle of one second no phase has the same opacity now, 250 ms later and 750 ms later,
    // so two equal readings mean that the blink stands still.
    QCOMPARE(opacityAfter(app, 250), hidden);
    QCOMPARE(opacityAfter(app, 500), hidden);
}

void TestWarnings::reopeningAsksAgain()
{
    App app;
    app.open(QStringLiteral("1~31.12.2026~12~~~"));
    app.close();
    app.open();
    app.close();
    app.open();
    QCOMPARE(app.platform.service.count(QStringLiteral("simitb")), 3);
    QCOMPARE(app.cards().size(), 1);   // each reply replaces the cards
}

// The class with Q_OBJECT is declared in a .cpp file, so its moc output has to be included below
// for the test to link.
QTEST_MAIN(TestWarnings)
#include "test_warnings.moc"
