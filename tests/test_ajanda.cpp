// The technical documents catalogue on the whole shell: the sorted groups and the documents of
// no group at the top level, a group's documents, back through the levels, the scrolling list
// made only once a level does not fit, the open level kept while hidden, and a reply that comes
// later rebuilding the level open then.
#include "component/ScrollList/ListView.h"
#include "data/Teknik_db.h"
#include "platform/display/Asset.h"
#include "screens/Ajanda.h"
#include "screens/AjandaList.h"
#include "screens/list/AjandaListClip.h"
#include "settings/GeneralSettings.h"
#include "support/ReferenceApp.h"
#include <QtTest>

namespace {
// Feeds the Ajanda screen a catalogue and follows what its rows show and open at each level.
// Records are joined by a bar, and each holds group, name and link parted by tildes, so group B
// with name b2 starts with B~b2~ and its link ends in b2.pdf. AjandaApp sets the reply before
// opening the screen; tests then tap rows and compare names, icons and opened links. The open
// level is read from listType, which is empty at the top and holds the group's name inside one.
QString doc(const QString& group, const QString& name)
{
    return QStringLiteral("%1~%2~http://docs.example.org/%2.pdf").arg(group, name);
}

// Deliberately unsorted, with repeated groups and both spellings of no group, the empty text and
// the dash. Its 10 records make 8 top rows: 5 groups and 3 loose documents.
const QString CATALOGUE = QStringList{doc("B", "b2"), doc("a", "a1"), doc("-", "tire"), doc("A", "A2"),
                                      doc("Çevre", "ç1"), doc("", "boş2"), doc("A", "A1"), doc("B", "b1"),
                                      doc("", "boş1"), doc("Z", "z1")}
                              .join("|");

struct AjandaApp : ReferenceApp {
    // The reply has to be in place before open, which brings the screen up with its rows already
    // built.
    explicit AjandaApp(const QString& reply = CATALOGUE)
    {
        platform.service.reply("teknik", reply);
        open("Ajanda");
    }
    Ajanda* ajanda() const { return screen<Ajanda>("Ajanda"); }
    // Collects the names of the Asset children row by row, so the result lines up with rowNames as
    // long as each row has one icon.
    QStringList icons() const
    {
        QStringList names;
        for (DisplayObject* row : rows("Ajanda")) {
            for (DisplayObject* child : row->children())
                if (auto* icon = dynamic_cast<Asset*>(child))
                    names << icon->assetName();
        }
        return names;
    }
    void openGroup(const QString& group)
    {
        const QStringList names = rowNames("Ajanda");
        // A missing group would give index -1. The macro returns from this helper alone, so the
        // tap is skipped and the failure recorded, while the calling test goes on.
        QVERIFY2(names.contains(group), qPrintable(group));
        tapRow("Ajanda", int(names.indexOf(group)));
    }
};
}  // namespace

class TestAjanda : public QObject {
    Q_OBJECT
private slots:
    void topLevel_data();
    void topLevel();
    void groupAndBackTwice_data();
    void groupAndBackTwice();
    void scrollingListOnlyOnceALevelDoesNotFit();
    void openLevelKeptWhileHidden();
    void laterReplyRebuildsTheOpenLevel();
};

void TestAjanda::topLevel_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("icons");
    const QString pdf = "pdfIcon", arrow = "rightIcon";
    // By code unit Z is 90, a is 97 and Ç is 199, so small a comes after capital Z and Çevre last.
    // Loose documents follow whatever their names are, ordered by group text and then by name.
    QTest::newRow("groups sorted by code unit, then no group: empty text first, then -")
        << CATALOGUE << QStringList{"A", "B", "Z", "a", "Çevre", "boş1", "boş2", "tire"}
        << QStringList{arrow, arrow, arrow, arrow, arrow, pdf, pdf, pdf};
    QTest::newRow("B, a, A, Çevre") << QStringList{doc("B", "1"), doc("a", "2"), doc("A", "3"), doc("Çevre", "4")}.join("|")
                                    << QStringList{"A", "B", "a", "Çevre"} << QStringList{arrow, arrow, arrow, arrow};
    QTest::newRow("only documents of no group") << QStringList{doc("-", "y"), doc("", "x")}.join("|")
                                                << QStringList{"x", "y"} << QStringList{pdf, pdf};
    QTest::newRow("many of one group give one row") << QStringList{doc("G", "3"), doc("G", "1"), doc("G", "2")}.join("|")
                                                    << QStringList{"G"} << QStringList{arrow};
}

void TestAjanda::topLevel()
{
    QFETCH(QString, reply);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, icons);
    AjandaApp app(reply);
    QCOMPARE(app.rowNames("Ajanda"), rows);
    QCOMPARE(app.icons(), icons);
}

void TestAjanda::groupAndBackTwice_data()
{
    QTest::addColumn<bool>("backKey");
    QTest::newRow("back arrow") << false;
    QTest::newRow("back key") << true;
}

void TestAjanda::groupAndBackTwice()
{
    QFETCH(bool, backKey);
    AjandaApp app;
    // Recording begins once the screen is open, so the list holds only what the steps below cause.
    app.record("Ajanda");
    app.openGroup("B");
    QCOMPARE(app.ajanda()->listType, QString("B"));
    // list_selected is an index into the shared list_ar, and after the tap it must point at a
    // record of the opened group.
    QCOMPARE(Teknik_db::list_ar.value(Teknik_db::list_selected).group, QString("B"));
    QCOMPARE(app.rowNames("Ajanda"), QStringList({"b1", "b2"}));
    QCOMPARE(app.icons(), QStringList({"pdfIcon", "pdfIcon"}));
    QVERIFY(app.platform.urls.opened.isEmpty());
    // Row 1 is b2 because the group is sorted, although b2 comes before b1 in the catalogue.
    app.tapRow("Ajanda", 1);
    QCOMPARE(app.platform.urls.opened, QList<QUrl>{QUrl("http://docs.example.org/b2.pdf")});

    // Both ways back run through the same steps and must end alike.
    const auto back = [&] {
        if (backKey)
            app.platform.lifecycle.pressBack();
        else
            app.tap("back_btn");
        QVERIFY(app.platform.settle());
    };
    back();
    QVERIFY(app.shown("Ajanda"));
    QCOMPARE(app.ajanda()->listType, QString());
    QCOMPARE(app.rowNames("Ajanda").first(), QString("A"));
    // Leaving a group is a step inside the screen and sends no event; only the next step back,
    // from the top level, closes it.
    QVERIFY(app.recorder->ids.isEmpty());
    back();
    QCOMPARE(app.recorder->ids, QStringList{"AjandaClose"});
    QVERIFY(!app.shown("Ajanda"));
    QVERIFY(app.shown("AnaSayfa"));
    // Moving between levels works from the loaded catalogue, so the whole trip costs one request.
    QCOMPARE(app.platform.service.count("teknik"), 1);
}

void TestAjanda::scrollingListOnlyOnceALevelDoesNotFit()
{
    QStringList records{doc("Kısa", "k1"), doc("", "serbest")};
    // Padding to two digits gives u00 to u29, so text order and number order agree.
    for (int i = 0; i < 30; ++i)
        records << doc("Uzun", QStringLiteral("u%1").arg(i, 2, 10, QChar('0')));
    AjandaApp app(records.join("|"));
    ListView* view = app.view("Ajanda");
    QCOMPARE(app.rowNames("Ajanda"), QStringList({"Kısa", "Uzun", "serbest"}));
    // Three rows fit, so the list has had no reason to become a scrolling one.
    QVERIFY(!view->scrollList());
    // Without a scrolling list a tap counts at once.
    app.openGroup("Kısa");
    QVERIFY(!view->scrollList());
    app.tapRow("Ajanda", 0);
    QCOMPARE(app.platform.urls.opened.size(), 1);

    app.tap("back_btn");
    app.openGroup("Uzun");
    QCOMPARE(app.allRows("Ajanda").size(), 30);
    QVERIFY(view->scrollList());
    // Made for good: a short level keeps it, and it starts at the top.
    app.tap("back_btn");
    QVERIFY(view->scrollList());
    QCOMPARE(app.rowNames("Ajanda").size(), 3);
    // The long level came before this one, so the container must be back at its starting height of
    // 100 units, scaled.
    QCOMPARE(view->container->y(), 100 * GeneralSettings::scaleFactor);
}

void TestAjanda::openLevelKeptWhileHidden()
{
    AjandaApp app;
    app.openGroup("A");
    // Logging out from the home screen hides Ajanda while group A is still open.
    app.navigate("AnaSayfa", "OturumuKapat");
    QVERIFY(!app.shown("Ajanda"));
    app.logInMember();
    app.open("Ajanda");
    QCOMPARE(app.rowNames("Ajanda"), QStringList({"A1", "A2"}));
    app.tap("back_btn");
    // Back from the restored group leads to the top level rather than closing the screen, so the
    // level itself was kept, not just its rows.
    QVERIFY(app.shown("Ajanda"));
    QCOMPARE(app.rowNames("Ajanda").first(), QString("A"));
    QVERIFY(app.platform.service.posts("teknik").isEmpty());
}

void TestAjanda::laterReplyRebuildsTheOpenLevel()
{
    // Uses ReferenceApp directly, since AjandaApp would have its reply answered during the
    // opening.
    ReferenceApp app;
    app.platform.service.hold("teknik");
    app.open("Ajanda");
    app.back();
    // Opening twice while replies are held leaves two requests waiting, which are released one at
    // a time below.
    app.open("Ajanda");
    QVERIFY(app.platform.service.release("teknik", CATALOGUE));
    QVERIFY(app.platform.settle());
    app.tapRow("Ajanda", 0);   // group A
    QCOMPARE(app.screen<Ajanda>("Ajanda")->listType, QString("A"));
    // The second reply arrives with group A open and has just one document for it, so the open
    // level must change without a tap.
    QVERIFY(app.platform.service.release("teknik", QStringList{doc("A", "yeni"), doc("C", "c")}.join("|")));
    QVERIFY(app.platform.settle());
    QCOMPARE(app.rowNames("Ajanda"), QStringList{"yeni"});
    app.back();
    // The new catalogue replaces the old one instead of being merged: B, Z and the loose documents
    // are gone.
    QCOMPARE(app.rowNames("Ajanda"), QStringList({"A", "C"}));
}

QTEST_MAIN(TestAjanda)
#include "test_ajanda.moc"
