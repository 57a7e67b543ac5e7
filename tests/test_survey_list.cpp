// The survey list on the whole shell: its request, what each reply makes of the rows, the badge
// and the empty state (unlike the home page, no survey sets the badge to 0), a failure that
// keeps everything, the rows' layout with a long title, taps and drags, and late replies.
#include "component/ScrollList/ScrollList.h"
#include "data/Anket_db.h"
#include "data/Menu_db.h"
#include "events/NavigationId.h"
#include "objects/EmptyState.h"
#include "objects/Spinner.h"
#include "platform/display/Asset.h"
#include "platform/display/Snapshot.h"
#include "platform/display/Stage.h"
#include "platform/display/TextLabel.h"
#include "screens/Anket.h"
#include "screens/AnketList.h"
#include "screens/list/AnketListClip.h"
#include "settings/GeneralSettings.h"
#include "support/SurveyTest.h"
#include "support/Tap.h"
#include <QtTest>

namespace {
// Long enough to wrap in a row at both tested screen widths; the layout test relies on that when
// it demands more than one and a half times the text height of a short title.
const QString LONG_TITLE = QStringLiteral(
    "Şube Yönetim Kurulu Seçimlerinde Elektronik Oylama Uygulamasına İlişkin Görüşleriniz ve Önerileriniz");

// Reads the rows from the display tree rather than from the holder, in child order, so index 0
// stands for the first record of the reply. The cast is unchecked: it holds only while list_mc has
// nothing but AnketListClip children.
QList<AnketListClip*> rows(const Anket* screen)
{
    QList<AnketListClip*> found;
    for (DisplayObject* child : screen->anketList()->list_mc->children())
        found << static_cast<AnketListClip*>(child);
    return found;
}

// Bounds are local to each element, so they are mapped to the scene before elements with different
// parents are compared.
QRectF onStage(const DisplayObject* element) { return element->mapRectToScene(element->contentBounds()); }

// The count kept in the holder, not the text on the tile; replies() checks the drawn badge
// separately.
int surveyBadge() { return int(Menu_db::list_ar.value(Menu_db::indexOf(Menu_db::ANKET)).count); }
}  // namespace

// Qt Test runs each private slot as a test, once per row of the slot with the same name and
// "_data". Anket_db and Menu_db are static and outlive a single run, so a test seeds the values it
// wants to see changed or kept.
class TestSurveyList : public QObject {
    Q_OBJECT
private slots:
    void replies_data();
    void replies();
    void failureKeepsTheHolderTheBadgeAndTheFlag_data();
    void failureKeepsTheHolderTheBadgeAndTheFlag();
    void rowsFollowEachOtherWithoutGaps_data();
    void rowsFollowEachOtherWithoutGaps();
    void emptyStateStandsNearerTheBar();
    void aTapOpensTheSurveyADragNothing();
    void lateRepliesStillApply();
};

// Records are split at "|" and fields at "~". Empty records are dropped, so "||" gives no survey,
// while "11" without a tilde is still a survey, with id 11 and an empty name.
void TestSurveyList::replies_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("empty") << "" << QStringList() << QStringList();
    QTest::newRow("one separator") << "|" << QStringList() << QStringList();
    QTest::newRow("only separators") << "||" << QStringList() << QStringList();
    QTest::newRow("no tilde") << "11" << QStringList({"11"}) << QStringList({""});
    // Fields after the name are ignored, and the closing separator adds no fourth record.
    QTest::newRow("three records") << "11~Eğitim|12~Memnuniyet~fazla|13~Gezi|" << QStringList({"11", "12", "13"})
                                   << QStringList({"Eğitim", "Memnuniyet", "Gezi"});
}

void TestSurveyList::replies()
{
    QFETCH(QString, reply);
    QFETCH(QStringList, ids);
    QFETCH(QStringList, names);
    SurveyTest app;
    // 5 matches none of the expected counts (0, 1 or 3), and the flag starts as true, so the
    // checks below pass only if the reply itself wrote both.
    Menu_db::setCount(Menu_db::ANKET, 5);
    Anket_db::list_refresh = true;
    app.openList(reply);

    using Pairs = QList<QPair<QString, QString>>;
    QCOMPARE(app.platform.service.last("surveylist").pairs, (Pairs{{"do", "surveylist"}, {"identid", "10000000146"}}));
    QVERIFY(app.shown("Anket"));
    QVERIFY(!app.shown("AnaSayfa"));
    QVERIFY(!app.list()->load_mc->isVisible());
    QVERIFY(!Anket_db::list_refresh);
    QStringList gotIds, gotNames, drawn;
    for (const AnketRecord& s : std::as_const(Anket_db::list_ar)) {
        gotIds << s.id;
        gotNames << s.name;
    }
    QCOMPARE(gotIds, ids);
    QCOMPARE(gotNames, names);
    QCOMPARE(surveyBadge(), int(ids.size()));
    if (ids.isEmpty()) {
        QVERIFY(app.list()->empty_mc->isVisible());
        QCOMPARE(app.list()->empty_mc->alert_txt->text(), QStringLiteral("Henüz bir anket oluşturulmadı."));
        QVERIFY(!app.list()->anketList()->isVisible());
    } else {
        QVERIFY(!app.list()->empty_mc->isVisible());
        QVERIFY(app.list()->anketList()->isVisible());
        for (const AnketListClip* row : rows(app.list()))
            drawn << row->name_txt->text();
        QCOMPARE(drawn, names);
    }
    // An empty list is a normal answer, told by the empty state alone and not by a dialog.
    QVERIFY(app.platform.dialogs.shown.isEmpty());

    // Back on the home page, the tile shows what the list counted.
    app.tap(QStringLiteral("back_btn"));
    QVERIFY(app.shown("AnaSayfa"));
    // A count of 0 leaves the tile without badge text instead of drawing "0"; three surveys draw
    // "3".
    QCOMPARE(app.badge(Menu_db::ANKET), ids.isEmpty() ? QString() : QString::number(ids.size()));
}

void TestSurveyList::failureKeepsTheHolderTheBadgeAndTheFlag_data()
{
    QTest::addColumn<bool>("nativeDialogs");
    QTest::newRow("native dialogs") << true;
    QTest::newRow("no native dialogs") << false;
}

void TestSurveyList::failureKeepsTheHolderTheBadgeAndTheFlag()
{
    QFETCH(bool, nativeDialogs);
    SurveyTest app(QSize(640, 1136), nativeDialogs);
    // One old survey, a raised flag and a badge of 1: a successful reply would replace the list,
    // lower the flag and recount, so finding all three untouched shows that the failure wrote
    // nothing.
    Anket_db::list_ar = {{QStringLiteral("7"), QStringLiteral("Eski")}};
    Anket_db::list_refresh = true;
    Menu_db::setCount(Menu_db::ANKET, 1);
    app.platform.service.fail(QStringLiteral("surveylist"));
    app.navigate(QStringLiteral("AnaSayfa"), NavigationId::MenuAnketStart);

    // The body stays blank after a failure: the old survey is kept in the holder but not drawn,
    // and the empty state is held back because nothing is known about the list.
    QVERIFY(!app.list()->load_mc->isVisible());
    QVERIFY(!app.list()->empty_mc->isVisible());
    QVERIFY(!app.list()->anketList()->isVisible());
    QCOMPARE(Anket_db::list_ar.size(), 1);
    QCOMPARE(Anket_db::list_ar[0].name, QStringLiteral("Eski"));
    QVERIFY(Anket_db::list_refresh);
    QCOMPARE(surveyBadge(), 1);
    QCOMPARE(app.platform.dialogs.shown.size(), nativeDialogs ? 1 : 0);
    if (nativeDialogs) {
        QCOMPARE(app.platform.dialogs.last().title, QStringLiteral("Bağlantı Sağlanamadı!"));
        QVERIFY(app.platform.dialogs.isOpen());
    }
}

void TestSurveyList::rowsFollowEachOtherWithoutGaps_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::newRow("640x1136") << QSize(640, 1136);
    QTest::newRow("1080x1920") << QSize(1080, 1920);
}

void TestSurveyList::rowsFollowEachOtherWithoutGaps()
{
    QFETCH(QSize, screen);
    SurveyTest app(screen);
    app.openList(QStringLiteral("11~Eğitim İhtiyaç Anketi|12~") + LONG_TITLE + QStringLiteral("|13~Gezi Anketi"));
    const qreal s = GeneralSettings::scaleFactor;
    const QList<AnketListClip*> list = rows(app.list());
    QCOMPARE(list.size(), 3);
    // In unscaled units the first row starts at 120. A title of height t makes a row of 60 + t, so
    // the second row has to start at 180 + t.
    qreal expectedTop = 100 * s + 20 * s;
    for (const AnketListClip* row : list) {
        const QRectF r = onStage(row);
        QCOMPARE(r.left(), 20 * s);
        QCOMPARE(r.width(), screen.width() - 40 * s);
        QCOMPARE(r.top(), expectedTop);
        QCOMPARE(r.height(), 30 * s + row->name_txt->textHeight() + 30 * s);
        QCOMPARE(row->name_txt->y(), 30 * s);
        QCOMPARE(row->name_txt->boxWidth(), r.width() - 90 * s);
        QCOMPARE(row->anketIcon->x(), 10 * s);
        QCOMPARE(row->anketIcon->tint(), std::optional<QColor>(QColor(0x02, 0x48, 0x99)));
        QCOMPARE(row->rightIcon->x() + row->rightIcon->width(), r.width() - 10 * s);
        // The icon is centred on the row's actual height, so it also sits in the middle of the
        // wrapped row.
        QCOMPARE(row->anketIcon->y() + row->anketIcon->height() / 2, r.height() / 2);
        // The next top must equal this bottom, which rules out both a gap and an overlap.
        expectedTop = r.bottom();
    }
    // The long title wraps, and its row pushes the next one down.
    QVERIFY(list[1]->name_txt->textHeight() > 1.5 * list[0]->name_txt->textHeight());
    // With a fixed row pitch both sides would be equal, so the strict comparison fails unless the
    // taller row really moves its successor.
    QVERIFY(list[2]->y() > list[1]->y() + list[0]->rowHeight());

    const QImage image = app.main->stage()->render();
    QVERIFY(!Snapshot::save(image, QStringLiteral("survey_list_%1x%2").arg(screen.width()).arg(screen.height())).isEmpty());
    // Each row's separator is drawn along its foot.
    for (const AnketListClip* row : list) {
        const QRectF r = onStage(row);
        // Sampled in the middle of the row, about two pixels above its foot. Rounding up keeps a
        // fractional edge on the line: a bottom of 200.4 reads pixel row 199.
        QCOMPARE(QColor(image.pixel(int(r.center().x()), int(std::ceil(r.bottom() - 2)))), QColor(0xB8, 0xBB, 0xBC));
    }
}

void TestSurveyList::emptyStateStandsNearerTheBar()
{
    SurveyTest app(QSize(1080, 1920));
    app.openList(QString());
    const qreal s = GeneralSettings::scaleFactor;
    const QRectF icon = onStage(app.list()->empty_mc->alertIcon);
    const QRectF text = onStage(app.list()->empty_mc->alert_txt);
    QCOMPARE(icon.top(), 200 * s);
    // Half of the 1080 wide screen.
    QCOMPARE(icon.center().x(), 540.0);
    QCOMPARE(text.top(), icon.bottom() + 40 * s);
    // The spinner keeps the usual place.
    QCOMPARE(onStage(app.list()->load_mc).top(), Spinner::belowTitleBar());
    QVERIFY(!Snapshot::save(*app.main->stage(), QStringLiteral("survey_list_empty")).isEmpty());
}

void TestSurveyList::aTapOpensTheSurveyADragNothing()
{
    SurveyTest app;
    // Notes the ids this screen sends, so the test can tell that a drag sent none and a tap
    // exactly one.
    app.record(QStringLiteral("Anket"));
    QString reply;
    // Both %1 markers take the same number, so i = 1 gives "1~Anket 1|". Ids therefore run one
    // ahead of the row indexes.
    for (int i = 1; i <= 30; ++i)
        reply += QStringLiteral("%1~Anket %1|").arg(i);
    app.openList(reply);
    const QList<AnketListClip*> list = rows(app.list());
    const QPointF from = Tap::centreOf(list[6]);
    Tap::drag(from, from - QPointF(0, 300));
    QVERIFY(app.platform.settle());
    QVERIFY(!app.recorder->ids.contains(NavigationId::AnketOkuStart));
    QVERIFY(app.shown("Anket"));

    // Scripted before the tap, because opening the survey requests its questions at once.
    app.platform.service.reply(QStringLiteral("surveyquestions"), QStringLiteral("1~Soru~A~B~~"));
    // The list may still be gliding after the drag. It is stopped first so that the row's centre,
    // measured afresh on the next line, is still right when the tap lands.
    app.list()->anketList()->scrollList()->stopMoving();
    Tap::at(Tap::centreOf(list[8]));
    QVERIFY(app.platform.settle());
    QCOMPARE(app.recorder->ids, QStringList({NavigationId::AnketOkuStart}));
    // The selection is the zero-based index 8, whereas the request below carries that record's own
    // id, "9".
    QCOMPARE(Anket_db::list_selected, 8);
    QVERIFY(!app.shown("Anket"));
    QVERIFY(app.shown("AnketOku"));
    QCOMPARE(app.platform.service.last("surveyquestions").value("surveyid"), QStringLiteral("9"));
}

void TestSurveyList::lateRepliesStillApply()
{
    SurveyTest app;
    // Keeps the requests unanswered until release() is called, so the screen can be left while one
    // is under way.
    app.platform.service.hold(QStringLiteral("surveylist"));
    app.navigate(QStringLiteral("AnaSayfa"), NavigationId::MenuAnketStart);
    QVERIFY(app.list()->load_mc->isVisible());
    app.tap(QStringLiteral("back_btn"));
    QVERIFY(app.shown("AnaSayfa"));
    // The reply arrives with the home page shown, and it still fills the holder and the badge.
    QVERIFY(app.platform.service.release(QStringLiteral("surveylist"), QStringLiteral("1~A|2~B")));
    QVERIFY(app.platform.settle());
    QCOMPARE(Anket_db::list_ar.size(), 2);
    QCOMPARE(surveyBadge(), 2);

    // Reopened with a request outstanding: the list rebuilt behind the scenes waits for the
    // reply, and whichever reply comes last decides.
    app.navigate(QStringLiteral("AnaSayfa"), NavigationId::MenuAnketStart);
    // The holder already has two surveys from the earlier reply, yet they stay hidden behind the
    // spinner until this opening is answered.
    QVERIFY(app.list()->load_mc->isVisible());
    QVERIFY(!app.list()->anketList()->isVisible());
    app.tap(QStringLiteral("back_btn"));
    app.navigate(QStringLiteral("AnaSayfa"), NavigationId::MenuAnketStart);
    // Closing the screen does not cancel its request, and reopening sends another.
    QCOMPARE(app.platform.service.heldCount(QStringLiteral("surveylist")), 2);
    // Three surveys first, then none: had the first reply won, the badge would read 3 and the rows
    // would be visible.
    QVERIFY(app.platform.service.release(QStringLiteral("surveylist"), QStringLiteral("1~A|2~B|3~C")));
    QVERIFY(app.platform.service.release(QStringLiteral("surveylist"), QString()));
    QVERIFY(app.platform.settle());
    QVERIFY(Anket_db::list_ar.isEmpty());
    QCOMPARE(surveyBadge(), 0);
    QVERIFY(app.list()->empty_mc->isVisible());
    QVERIFY(!app.list()->anketList()->isVisible());
}

// Supplies main() and runs the slots. The class is declared in a .cpp file, so its moc output has
// to be included after it.
QTEST_MAIN(TestSurveyList)
#include "test_survey_list.moc"
