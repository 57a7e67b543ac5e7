// The surveys end to end, through real HTTP on the loopback interface against the demo member
// service: the home badge, the list, a survey answered page by page and sent, the list fetched
// again with one survey fewer and the badge following it; a survey whose answers the service
// refuses keeps the page and every answer. Pictures go to $ZUK_TEST_ARTEFACTS.
#include "data/Anket_db.h"
#include "data/Menu_db.h"
#include "objects/Spinner.h"
#include "platform/display/TextLabel.h"
#include "screens/AnaSayfa.h"
#include "screens/Anket.h"
#include "screens/AnketList.h"
#include "screens/AnketOku.h"
#include "screens/AnketSoru.h"
#include "screens/MenuList.h"
#include "screens/list/AnketListClip.h"
#include "screens/list/MenuListClip.h"
#include "support/DemoRoad.h"
#include "support/Tap.h"
#include <QtTest>

namespace {
struct SurveyRoad : DemoRoad {
    Anket* list() const { return screen<Anket>(QStringLiteral("Anket")); }
    AnketOku* pages() const { return screen<AnketOku>(QStringLiteral("AnketOku")); }

    // A hidden list counts as empty, whatever rows it still holds. The names keep the order of the
    // list's children, which answer() relies on to turn a name into a row.
    QStringList rows() const
    {
        QStringList names;
        if (!list()->anketList()->isVisible())
            return names;
        for (DisplayObject* child : list()->anketList()->list_mc->children())
            names << static_cast<AnketListClip*>(child)->name_txt->text();
        return names;
    }
    // Tells three cases apart: the number shown, an empty string when the tile hides its counter,
    // and "(no tile)" when no tile has the survey entry's id.
    QString surveyBadge() const
    {
        for (DisplayObject* child : home()->menuList()->list_mc->children()) {
            auto* clip = static_cast<MenuListClip*>(child);
            if (Menu_db::list_ar.value(clip->bg_num).id == Menu_db::ANKET)
                return clip->counter_mc->isVisible() ? clip->my_txt->text() : QString();
        }
        return QStringLiteral("(no tile)");
    }
    // The count has to match exactly. A count of 0 would also be met while the list is still
    // hidden, so wait for a positive one.
    bool listShown(int count) const { return shown(QStringLiteral("Anket")) && rows().size() == count; }
    // Pages count from 1. The loader must be gone as well, so that no tap is made while it is
    // still up.
    bool pageShown(int page) const
    {
        return pages()->soru()->isVisible() && Anket_db::soruPageNumber == page && !shown(QStringLiteral("Loader"));
    }
    // Sending ends in a dialog whether the answers are taken or refused, and the title tells
    // which: "Anket Bitti" or "Hata".
    bool dialogShown(const QString& title) const
    {
        return platform.dialogs.isOpen() && platform.dialogs.current().title == title;
    }
    // Opens the survey of that row and answers its pages with these letters, then taps finish.
    void answer(const QString& name, const QString& letters)
    {
        const int row = int(rows().indexOf(name));
        QVERIFY2(row >= 0, qPrintable(name));
        Tap::at(Tap::centreOf(list()->anketList()->list_mc->children().at(row)));
        QVERIFY(waitFor([&] { return pageShown(1); }));
        QCOMPARE(pages()->name_txt->text(), name);
        // One letter per page: "bada" taps b_btn, a_btn, d_btn and a_btn, each followed by
        // next_btn.
        for (int i = 0; i < letters.size(); ++i) {
            tap(QString(letters[i]) + QStringLiteral("_btn"));
            tap(QStringLiteral("next_btn"));
            // After the letter at index i the next page is i + 2, so index 0 leads to page 2. The
            // last letter has no page to wait for; its next_btn sends the survey, and the caller
            // waits for the dialog.
            if (i + 1 < letters.size())
                QVERIFY(waitFor([&] { return pageShown(i + 2); }));
        }
    }
};
}  // namespace

class TestE2eSurveys : public QObject {
    Q_OBJECT
private slots:
    void aSurveySentLeavesTheListAndTheBadge()
    {
        SurveyRoad road;
        QVERIFY(road.waitFor([&] { return road.gridDrawn(); }));
        QCOMPARE(road.surveyBadge(), QStringLiteral("4"));
        QVERIFY(road.openTile(Menu_db::ANKET));
        QVERIFY(road.waitFor([&] { return road.listShown(4); }));
        road.savePicture(QStringLiteral("e2e_survey_list"));

        road.answer(QStringLiteral("Mesleki Eğitim İhtiyaç Anketi"), QStringLiteral("bada"));
        QVERIFY(road.waitFor([&] { return road.dialogShown(QStringLiteral("Anket Bitti")); }));
        QCOMPARE(road.platform.dialogs.current().message, QStringLiteral("Anketimize katıldığınız için teşekkür ederiz."));
        // Checked while the dialog is still open, because the reload after closing it clears the
        // flag again.
        QVERIFY(Anket_db::list_refresh);
        QVERIFY(road.platform.dialogs.answer(QStringLiteral("Kapat")));
        // Three rows alone are not enough: the hidden loading sign shows that the fetch is over
        // before the flag and the names are checked.
        QVERIFY(road.waitFor([&] { return road.listShown(3) && !road.list()->load_mc->isVisible(); }));
        QVERIFY(!road.rows().contains(QStringLiteral("Mesleki Eğitim İhtiyaç Anketi")));
        QVERIFY(!Anket_db::list_refresh);

        road.backKey();
        QVERIFY(road.waitFor([&] { return road.gridDrawn(); }));
        QCOMPARE(road.surveyBadge(), QStringLiteral("3"));
    }

    void aRefusedSurveyKeepsItsAnswers()
    {
        SurveyRoad road;
        QVERIFY(road.waitFor([&] { return road.gridDrawn(); }));
        QVERIFY(road.openTile(Menu_db::ANKET));
        QVERIFY(road.waitFor([&] { return road.listShown(4); }));
        // Two letters for two pages. Both pages accept their answer, and the refusal comes only
        // once the whole survey is sent.
        road.answer(QStringLiteral("Teknik Gezi Tercih Anketi"), QStringLiteral("cb"));
        QVERIFY(road.waitFor([&] { return road.dialogShown(QStringLiteral("Hata")); }));
        QVERIFY(road.platform.dialogs.answer(QStringLiteral("Kapat")));
        QVERIFY(road.platform.settle());
        // Page 2 is the last one, so the refusal neither closed the survey nor sent the member
        // back to its start.
        QVERIFY(road.pageShown(2));
        QCOMPARE(Anket_db::soru_ar.size(), 2);
        // Answers are stored by question from index 0, so page 1's "c" is at 0 and page 2's "b" at
        // 1.
        QCOMPARE(Anket_db::soru_ar[0].cevap, QStringLiteral("c"));
        QCOMPARE(Anket_db::soru_ar[1].cevap, QStringLiteral("b"));
        road.savePicture(QStringLiteral("e2e_survey_refused"));

        road.backKey();
        QVERIFY(road.waitFor([&] { return road.listShown(4) && !road.list()->load_mc->isVisible(); }));
        road.backKey();
        QVERIFY(road.waitFor([&] { return road.gridDrawn(); }));
        // Same number as the list's four rows: a refused survey still counts as unanswered.
        QCOMPARE(road.surveyBadge(), QStringLiteral("4"));
    }
};

// Supplies main() and the application object whose event loop the waits run. The .moc include has
// to follow, since a Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestE2eSurveys)
#include "test_e2e_surveys.moc"
