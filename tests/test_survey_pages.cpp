// The survey pages on the whole shell: the question request and its replies, the buttons over
// (questions, page), paging with the dots, choosing, unoffered options, the completeness check,
// the finish button's fade, the answer string, every answer reply and failure with and without
// native dialogs, the layout rule at two screen sizes, and two late replies: a survey list that
// lands under an open survey, and an answer that lands after the member left.
#include "component/PageIndicator/PageIndicator.h"
#include "data/Anket_db.h"
#include "events/NavigationId.h"
#include "platform/display/Asset.h"
#include "platform/display/Snapshot.h"
#include "platform/display/Stage.h"
#include "platform/display/TextLabel.h"
#include "screens/Anket.h"
#include "screens/AnketOku.h"
#include "screens/AnketSoru.h"
#include "settings/ColorSettings.h"
#include "settings/FontSettings.h"
#include "settings/GeneralSettings.h"
#include "support/SurveyTest.h"
#include "support/Tap.h"
#include <QtTest>

namespace {
// Records are split by "|" and fields by "~", here an id and a name. Rows count from zero, so
// openSurvey(1, ...) means survey 12, "Eğitim Anketi", and the tests expect that id in the posts.
const QString SURVEYS = QStringLiteral("11~Memnuniyet Anketi|12~Eğitim Anketi");
// Page 2 offers only a and b.
const QString FOUR = QStringLiteral(
    "1~Birinci soru~Seçenek A~Seçenek B~Seçenek C~Seçenek D|2~İkinci soru~Evet~Hayır~~|"
    "3~Üçüncü soru~A3~B3~C3~D3|4~Dördüncü soru~A4~B4~C4~D4");
// All four options are filled on each page, so an answer string may use c or d anywhere. With FOUR
// that would fail on page 2, whose c and d fields are empty.
const QString FOUR_FULL = QStringLiteral("1~S1~A~B~C~D|2~S2~A~B~C~D|3~S3~A~B~C~D|4~S4~A~B~C~D");
const QString THREE = QStringLiteral("1~S1~A~B~C~D|2~S2~A~B~C~D|3~S3~A~B~C~D");
// A single question makes page 1 the last page as well, so the finish button is there from the
// start. The fourth field is empty, which leaves a, b and c to choose from.
const QString ONE = QStringLiteral("9~Tek soru~Evet~Hayır~Belki~");
// The wording has to wrap to three lines at both tested screen sizes. answerBlockStandsStill
// checks that its height lies between 2.5 and 3.5 lines, so a shorter or longer text breaks that
// test.
const QString THREE_LINES = QStringLiteral(
    "Şubemizin düzenlediği eğitimlere katılırken en çok hangi konuda güçlük yaşıyorsunuz? Ulaşım mı, "
    "saat mi?");
const QString LOADING = QStringLiteral("Sorular Yükleniyor\n\nLütfen Bekleyiniz.");
const QString SENDING = QStringLiteral("Anket Gönderiliyor\n\nLütfen Bekleyiniz.");
// The colour of an option that is not chosen, for its mark and its text alike. chosen() compares
// it exactly, without a tolerance.
const QColor GREY(0x93, 0x99, 0xA5);

// Gives stage coordinates, so elements with different parents can be compared with each other and
// with the screen's edges. A bare x() or y() is relative to the parent and only suits elements
// that share one.
QRectF onStage(const DisplayObject* element) { return element->mapRectToScene(element->contentBounds()); }

// One line's height is measured with a real label, because it depends on the font's metrics. The
// font and size must match those of the question text, since page 1 of answerBlockStandsStill
// expects the two heights to be equal.
qreal questionLine()
{
    TextLabel probe;
    probe.setFont(FontSettings::font(FontSettings::semiBoldFont, FontSettings::textSize(30)));
    probe.setText(QStringLiteral("A"));
    return probe.textHeight();
}

// Reads the letters from the shared records, not from the view, so pages that are not on screen
// are included. An unanswered question gives an empty string, and the list has one entry for each
// question.
QStringList answers()
{
    QStringList given;
    // as_const keeps the loop from detaching the shared Qt container, which a range-for over a
    // non-const one can do.
    for (const AnketSoruRecord& q : std::as_const(Anket_db::soru_ar))
        given << q.cevap;
    return given;
}

// The options drawn as chosen, as their letters ("" when none is); "?" for an option whose mark,
// tint and text colour disagree.
QString chosen(const AnketSoru* view)
{
    QString letter;
    for (int i = 0; i < 4; ++i) {
        // Frame 2 is the chosen look of a mark. The frame decides which colour is expected, and
        // the tint and the text colour must then agree with it.
        const bool on = view->marks[i]->frame() == 2;
        const QColor look = on ? ColorSettings::logo_color : GREY;
        if (view->marks[i]->tint() != std::optional<QColor>(look) || view->texts[i]->color() != look)
            return QStringLiteral("?");
        // Letters are appended, not assigned, so two options marked at once would give "ac" and
        // fail against any single letter.
        if (on)
            letter += QChar(u'a' + i);
    }
    return letter;
}

// Within two steps a channel, the fill blended over white at that opacity.
bool drawnAs(QRgb pixel, const QColor& fill, qreal opacity)
{
    // At opacity 1 this gives the channel itself. At 0.5 a channel of 147 becomes 127.5 + 73.5 =
    // 201, halfway towards white. The formula only fits a fill that lies on a white page.
    const auto blend = [opacity](int c) { return qRound(255 * (1 - opacity) + c * opacity); };
    return qAbs(qRed(pixel) - blend(fill.red())) <= 2 && qAbs(qGreen(pixel) - blend(fill.green())) <= 2
        && qAbs(qBlue(pixel) - blend(fill.blue())) <= 2;
}

// A corner of the button's fill, clear of its title and icon.
QRgb fillPixel(const SurveyTest& app, const DisplayObject* button)
{
    // Rendering the whole stage yields the colour as composed on screen. That is how a faded fill
    // shows up here although the button's own opacity stays at 1.
    const QImage image = app.main->stage()->render();
    const QRectF r = onStage(button);
    // The stage position is used directly as the pixel index, so one stage unit has to be one
    // image pixel. Four pixels in from the corner avoids the edge itself.
    return image.pixel(int(r.left()) + 4, int(r.top()) + 4);
}
}  // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// plus _data. The records, the page number and the refresh flag are static in Anket_db and outlive
// a test, so each test builds its own SurveyTest and opens the list and a survey before it relies
// on them. Most checks pair that shared state with what the view draws.
class TestSurveyPages : public QObject {
    Q_OBJECT
private slots:
    void opensOnPageOneWithTheName();
    void buttons_data();
    void buttons();
    void pagingMovesTheDots();
    void seventeenDotsRunPastBothEdges();
    void aChoiceReplacesAndIsNeverWithdrawn();
    void unofferedOptionsLeaveTheirPlace();
    void finishingWithAGap_data();
    void finishingWithAGap();
    void theFinishFillFadesUntilTheLastGapIsFilled();
    void answerStrings_data();
    void answerStrings();
    void answerReplies_data();
    void answerReplies();
    void questionReplies_data();
    void questionReplies();
    void reopeningHalfwayStartsAgain();
    void answerBlockStandsStill_data();
    void answerBlockStandsStill();
    void aLateSurveyListChangesNothingOfTheOpenSurvey();
    void aLateAcceptanceAfterLeaving_data();
    void aLateAcceptanceAfterLeaving();
};

void TestSurveyPages::opensOnPageOneWithTheName()
{
    SurveyTest app;
    app.openList(SURVEYS);
    app.openSurvey(1, FOUR);

    using Pairs = QList<QPair<QString, QString>>;
    // The pairs are compared as an ordered list, so a missing, extra or moved field fails too.
    // Survey id 12 comes from row 1 of SURVEYS.
    QCOMPARE(app.platform.service.last("surveyquestions").pairs, (Pairs{{"do", "surveyquestions"}, {"surveyid", "12"}}));
    // The whole recorded list is compared, so opening a survey may raise nothing but this pair, in
    // this order.
    QCOMPARE(app.recorder->ids, QStringList({NavigationId::LoaderOn, NavigationId::LoaderOff}));
    QCOMPARE(app.recorder->params[0].value("msg"), LOADING);
    QCOMPARE(app.recorder->params[0].value("load"), QStringLiteral("1"));
    QVERIFY(!app.shown("Loader"));
    QVERIFY(app.shown("AnketOku"));
    QVERIFY(!app.shown("Anket"));

    QCOMPARE(Anket_db::soru_ar.size(), 4);
    QCOMPARE(Anket_db::soru_ar[1].soru, QStringLiteral("İkinci soru"));
    QCOMPARE(Anket_db::soru_ar[1].c, QString());
    QCOMPARE(answers(), QStringList({"", "", "", ""}));
    // Pages count from one and soru_ar from zero, so page p shows soru_ar[p - 1]. The dots use the
    // page's numbering.
    QCOMPARE(Anket_db::soruPageNumber, 1);
    QCOMPARE(app.pages()->dots()->pages(), 4);
    QCOMPARE(app.pages()->dots()->selected(), 1);
    QCOMPARE(app.pages()->name_txt->text(), QStringLiteral("Eğitim Anketi"));
    QCOMPARE(app.pages()->name_txt->color(), ColorSettings::button_red);
    QVERIFY(app.view()->isVisible());
    QCOMPARE(app.view()->soru_txt->text(), QStringLiteral("Birinci soru"));
    QCOMPARE(app.view()->texts[3]->text(), QStringLiteral("Seçenek D"));
    QCOMPARE(chosen(app.view()), QString());

    const qreal s = GeneralSettings::scaleFactor;
    const QRectF name = onStage(app.pages()->name_txt);
    // The positions below form a chain: the name starts at 130 * s, the line follows the name's
    // measured height plus 30 * s, and the question view starts 20 * s under the line. Mixing
    // stage and parent coordinates works here only while the pages start at the top of the stage.
    QCOMPARE(name.top(), 130 * s);
    QCOMPARE(app.pages()->line_mc->y(), name.top() + app.pages()->name_txt->textHeight() + 30 * s);
    QCOMPARE(app.view()->y(), app.pages()->line_mc->y() + 20 * s);
    QVERIFY(app.platform.dialogs.shown.isEmpty());
}

// The rows cover the places a page can have: alone, first, between and last. An empty left title
// stands for no back button, in which case the right button takes the full width. The fill column
// is the right button's colour at full strength.
void TestSurveyPages::buttons_data()
{
    QTest::addColumn<QString>("questions");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<bool>("fullWidth");
    QTest::addColumn<QColor>("fill");
    QTest::newRow("only") << ONE << 1 << "" << "Anketi Bitir" << true << ColorSettings::button_green;
    QTest::newRow("first") << FOUR << 1 << "" << "Devam Et" << true << ColorSettings::button_blue;
    QTest::newRow("middle") << FOUR << 2 << "Önceki Soru" << "Devam Et" << false << ColorSettings::button_blue;
    QTest::newRow("last") << FOUR << 4 << "Önceki Soru" << "Anketi Bitir" << false << ColorSettings::button_green;
}

void TestSurveyPages::buttons()
{
    QFETCH(QString, questions);
    QFETCH(int, page);
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(bool, fullWidth);
    QFETCH(QColor, fill);
    SurveyTest app;
    app.openList(SURVEYS);
    app.openSurvey(0, questions);
    // Paging starts at 1, so the row for page 4 taps three times, and the row for page 1 not at
    // all. No page is answered on the way, which the opacity check below depends on.
    for (int p = 1; p < page; ++p)
        app.tapNext();
    QCOMPARE(Anket_db::soruPageNumber, page);
    QCOMPARE(app.leftTitle(), left);
    QCOMPARE(app.rightTitle(), right);

    const qreal s = GeneralSettings::scaleFactor;
    const qreal width = 640;
    AnketSoru* v = app.view();
    const QRectF next = onStage(v->next_btn);
    QCOMPARE(next.height(), 80 * s);
    if (fullWidth) {
        QCOMPARE(next.left(), 20 * s);
        QCOMPARE(next.width(), width - 40 * s);
    } else {
        // The two halves add up with even margins. The left button runs from 20 * s to 320 - 10 *
        // s, and the right one from 320 + 10 * s to 640 - 20 * s, which leaves a gap of 20 * s in
        // the middle.
        const QRectF prev = onStage(v->prev_btn);
        QCOMPARE(prev.left(), 20 * s);
        QCOMPARE(prev.width(), width / 2 - 30 * s);
        QCOMPARE(next.left(), width / 2 + 10 * s);
        QCOMPARE(next.width(), width / 2 - 30 * s);
        QCOMPARE(next.left() - prev.right(), 20 * s);
        QCOMPARE(prev.top(), next.top());
        QVERIFY(drawnAs(fillPixel(app, v->prev_btn), ColorSettings::button_red, 1));
    }
    // The expected title decides the rest: on the last page the button must report finishing,
    // start out faded and carry the finish icon in place of the arrow.
    const bool finish = right == AnketSoru::BITIR;
    QCOMPARE(v->finishing(), finish);
    // Nothing is answered yet: the finish button is faded.
    QVERIFY(drawnAs(fillPixel(app, v->next_btn), fill, finish ? AnketSoru::UNFINISHED_OPACITY : 1));
    // Only the fill fades. If the whole button were made translucent, its title would fade with it
    // and this would no longer be 1.
    QCOMPARE(v->next_btn->opacity(), 1.0);

    QCOMPARE(v->prevIcon->isVisible(), !left.isEmpty());
    QCOMPARE(v->nextIcon->isVisible(), !finish);
    QCOMPARE(v->finishIcon->isVisible(), finish);
    const Asset* icon = finish ? v->finishIcon : v->nextIcon;
    // The right button ends 20 * s from the screen's edge in both layouts, so the icon, 20 * s
    // further in, has the same place whether the button is full or half width.
    QCOMPARE(icon->x() + icon->width(), width - 40 * s);
    QCOMPARE(onStage(icon).center().y(), next.center().y());
    QCOMPARE(v->prevIcon->x(), 20 * s);
    QVERIFY(!Snapshot::save(*app.main->stage(), QStringLiteral("survey_buttons_%1").arg(QTest::currentDataTag()))
                 .isEmpty());
}

void TestSurveyPages::pagingMovesTheDots()
{
    SurveyTest app;
    app.openList(SURVEYS);
    app.openSurvey(0, FOUR);
    app.tapNext();
    QCOMPARE(Anket_db::soruPageNumber, 2);
    QCOMPARE(app.pages()->dots()->selected(), 2);
    QCOMPARE(app.view()->soru_txt->text(), QStringLiteral("İkinci soru"));
    // Going on without a choice is allowed on any page but the last, and it leaves the answers
    // empty. Completeness is checked at the finish button.
    QCOMPARE(answers(), QStringList({"", "", "", ""}));
    // Two more taps reach page 4, the last one. Another tap there would try to finish the survey
    // instead of paging.
    app.tapNext();
    app.tapNext();
    QCOMPARE(Anket_db::soruPageNumber, 4);
    QCOMPARE(app.pages()->dots()->selected(), 4);
    app.tapPrev();
    QCOMPARE(Anket_db::soruPageNumber, 3);
    QCOMPARE(app.pages()->dots()->selected(), 3);
    QCOMPARE(app.view()->soru_txt->text(), QStringLiteral("Üçüncü soru"));
    // Answers stay on the device while the member pages. They are sent together, in one post, at
    // the end.
    QVERIFY(app.platform.service.posts("surveyanswer").isEmpty());
}

void TestSurveyPages::seventeenDotsRunPastBothEdges()
{
    SurveyTest app;
    app.openList(SURVEYS);
    QString questions;
    // Each record ends in "|", so the text closes with a separator and nothing after it. That
    // empty tail must not become an eighteenth page, which the count of 17 dots checks. arg()
    // fills both %1 places with the same number.
    for (int i = 1; i <= 17; ++i)
        questions += QStringLiteral("%1~Soru %1~Evet~Hayır~~|").arg(i);
    app.openSurvey(0, questions);
    const QRectF row = onStage(app.pages()->dots());
    QCOMPARE(app.pages()->dots()->pages(), 17);
    // The row keeps its size when it is too wide: it stays centred at 320, half of 640, and is cut
    // off evenly on the left and right.
    QVERIFY(row.left() < 0 && row.right() > 640);
    QCOMPARE(row.center().x(), 320.0);
    QVERIFY(!Snapshot::save(*app.main->stage(), QStringLiteral("survey_seventeen_dots")).isEmpty());
}

void TestSurveyPages::aChoiceReplacesAndIsNeverWithdrawn()
{
    SurveyTest app;
    app.openList(SURVEYS);
    app.openSurvey(0, FOUR);
    app.choose('b');
    QCOMPARE(chosen(app.view()), QStringLiteral("b"));
    QCOMPARE(Anket_db::soru_ar[0].cevap, QStringLiteral("b"));
    app.choose('d');
    QCOMPARE(chosen(app.view()), QStringLiteral("d"));
    // A second tap on the chosen option must not clear it. Once a question has an answer, the
    // member can change it but not take it back.
    app.choose('d');
    QCOMPARE(chosen(app.view()), QStringLiteral("d"));
    QCOMPARE(Anket_db::soru_ar[0].cevap, QStringLiteral("d"));

    // A tap on the option's text or mark reaches its band.
    app.tapNext();
    Tap::at(Tap::centreOf(app.view()->texts[0]));
    QVERIFY(app.platform.settle());
    QCOMPARE(Anket_db::soru_ar[1].cevap, QStringLiteral("a"));
    Tap::at(Tap::centreOf(app.view()->marks[1]));
    QVERIFY(app.platform.settle());
    QCOMPARE(Anket_db::soru_ar[1].cevap, QStringLiteral("b"));

    app.tapPrev();
    // One view serves all the pages, so a page turn must redraw the marks from the records. Page 1
    // gets its d back, page 2 its b, and the untouched page 3 must not keep the b of the page
    // before it.
    QCOMPARE(chosen(app.view()), QStringLiteral("d"));
    app.tapNext();
    QCOMPARE(chosen(app.view()), QStringLiteral("b"));
    app.tapNext();
    QCOMPARE(chosen(app.view()), QString());
}

void TestSurveyPages::unofferedOptionsLeaveTheirPlace()
{
    SurveyTest app;
    app.openList(SURVEYS);
    app.openSurvey(0, FOUR);
    AnketSoru* v = app.view();
    // These positions are taken on page 1, where all four options show, and compared on page 2.
    // The pointer stays good because paging refills the same view.
    const qreal line2 = v->line2_mc->y();
    const qreal buttons = v->next_btn->y();
    // Kept from page 1 so that the tap further down can aim at the empty spot on page 2, where
    // mark c is hidden.
    const qreal markC = v->marks[2]->y();
    app.tapNext();
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(v->marks[i]->isVisible(), i < 2);
        QCOMPARE(v->texts[i]->isVisible(), i < 2);
        QCOMPARE(v->bands[i]->isVisible(), i < 2);
    }
    QCOMPARE(v->line2_mc->y(), line2);
    QCOMPARE(v->next_btn->y(), buttons);
    QCOMPARE(v->prev_btn->y(), buttons);
    // Where option c would be, a tap chooses nothing.
    Tap::at(QPointF(320, onStage(v).top() + markC + v->marks[0]->height() / 2));
    QVERIFY(app.platform.settle());
    // The hidden band must not take the tap. Otherwise the question would get a letter it does not
    // offer.
    QCOMPARE(Anket_db::soru_ar[1].cevap, QString());
    QVERIFY(!Snapshot::save(*app.main->stage(), QStringLiteral("survey_two_options")).isEmpty());
    // The next page offers all four again.
    app.tapNext();
    QVERIFY(v->marks[3]->isVisible() && v->bands[2]->isVisible());
}

void TestSurveyPages::finishingWithAGap_data()
{
    QTest::addColumn<QString>("letters");   // one per page, "-" leaves the page unanswered
    QTest::addColumn<int>("gap");
    QTest::addColumn<bool>("nativeDialogs");
    // In "a-ab" pages 1, 3 and 4 are answered and page 2 is skipped, so finishing on page 4 has to
    // lead back to page 2. In "aab-" the gap is the last page, and the member stays where they
    // are.
    QTest::newRow("gap on page 2") << "a-ab" << 2 << true;
    QTest::newRow("gap on the last page") << "aab-" << 4 << true;
    QTest::newRow("gap on page 2, no native dialogs") << "a-ab" << 2 << false;
}

void TestSurveyPages::finishingWithAGap()
{
    QFETCH(QString, letters);
    QFETCH(int, gap);
    QFETCH(bool, nativeDialogs);
    SurveyTest app(QSize(640, 1136), nativeDialogs);
    app.openList(SURVEYS);
    app.openSurvey(0, FOUR);
    // The page is turned after each letter but the last, so the loop ends on page 4 with the
    // finish button showing and not yet tapped.
    for (int i = 0; i < letters.size(); ++i) {
        if (letters[i] != u'-')
            app.choose(letters[i].toLatin1());
        if (i + 1 < letters.size())
            app.tapNext();
    }
    QCOMPARE(app.rightTitle(), AnketSoru::BITIR);
    QCOMPARE(app.view()->finishOpacity(), AnketSoru::UNFINISHED_OPACITY);
    // On the last page tapNext() hits the finish button. Faded as it is, it still takes the tap
    // and runs the completeness check.
    app.tapNext();
    // The jump to the gap happens at once, before the warning is answered. Without native dialogs
    // it is the only sign the member gets.
    QCOMPARE(Anket_db::soruPageNumber, gap);
    QCOMPARE(app.pages()->dots()->selected(), gap);
    QCOMPARE(app.view()->soru_txt->text(), Anket_db::soru_ar[gap - 1].soru);
    QCOMPARE(chosen(app.view()), QString());
    QVERIFY(app.platform.service.posts("surveyanswer").isEmpty());
    // Fetching the questions accounts for at most one LoaderOn. Sending the answers would add a
    // second, so this confirms that nothing was sent.
    QVERIFY(!app.recorder->ids.contains(NavigationId::LoaderOn) || app.recorder->count(NavigationId::LoaderOn) == 1);
    QCOMPARE(app.platform.dialogs.shown.size(), nativeDialogs ? 1 : 0);
    if (nativeDialogs) {
        const auto warning = app.platform.dialogs.current();
        QCOMPARE(warning.title, QStringLiteral("Uyarı"));
        QCOMPARE(warning.message, QStringLiteral("Lütfen anketteki tüm soruları cevaplayınız."));
        QCOMPARE(warning.buttons, QStringList({"Kapat"}));
        QVERIFY(app.platform.dialogs.answer(QStringLiteral("Kapat")));
        QVERIFY(app.platform.settle());
        // Closing the warning only closes it. The page reached by the jump must not change again.
        QCOMPARE(Anket_db::soruPageNumber, gap);
    }
    QVERIFY(app.shown("AnketOku"));
}

void TestSurveyPages::theFinishFillFadesUntilTheLastGapIsFilled()
{
    SurveyTest app;
    app.openList(SURVEYS);
    app.openSurvey(0, FOUR);
    // answerAll() stops on the page of its last letter, here page 2, so two taps lead on to page 4
    // and leave page 3 open.
    app.answerAll(QStringLiteral("ab"));
    app.tapNext();
    app.tapNext();
    QCOMPARE(Anket_db::soruPageNumber, 4);
    QCOMPARE(app.view()->finishOpacity(), AnketSoru::UNFINISHED_OPACITY);
    app.choose('c');   // the gap on page 3 is still open
    QCOMPARE(app.view()->finishOpacity(), AnketSoru::UNFINISHED_OPACITY);
    app.tapPrev();
    app.choose('d');   // the last gap, away from the last page
    app.tapNext();
    // The last gap was filled on page 3, so the fade has to be worked out again when page 4 is
    // shown, from the answers of all the pages.
    QCOMPARE(app.view()->finishOpacity(), 1.0);
    QVERIFY(drawnAs(fillPixel(app, app.view()->next_btn), ColorSettings::button_green, 1));

    // On the last page itself the button turns solid at the choice.
    SurveyTest other;
    other.openList(SURVEYS);
    other.openSurvey(0, FOUR);
    // Three letters fill pages 1 to 3, which leaves the last page as the only gap.
    other.answerAll(QStringLiteral("abc"));
    other.tapNext();
    QVERIFY(drawnAs(fillPixel(other, other.view()->next_btn), ColorSettings::button_green,
                    AnketSoru::UNFINISHED_OPACITY));
    // The title stays white on the faded fill.
    const auto* title = other.view()->next_btn->childByName(QStringLiteral("next_btn_txt"));
    QCOMPARE(title->opacity(), 1.0);
    // No page is turned between this choice and the checks, so the choice itself has to redraw the
    // fill.
    other.choose('a');
    QCOMPARE(other.view()->finishOpacity(), 1.0);
    QVERIFY(drawnAs(fillPixel(other, other.view()->next_btn), ColorSettings::button_green, 1));
}

void TestSurveyPages::answerStrings_data()
{
    QTest::addColumn<QString>("questions");
    QTest::addColumn<QString>("letters");
    QTest::addColumn<QString>("posted");
    QTest::newRow("one question") << ONE << "b" << "B";
    QTest::newRow("three questions") << THREE << "bad" << "B,A,D";
    // The posted text holds the letters in the order of the questions, in capitals and joined by
    // commas without a trailing one: "bdaa" becomes "B,D,A,A".
    QTest::newRow("four questions") << FOUR_FULL << "bdaa" << "B,D,A,A";
}

void TestSurveyPages::answerStrings()
{
    QFETCH(QString, questions);
    QFETCH(QString, letters);
    QFETCH(QString, posted);
    SurveyTest app;
    app.openList(SURVEYS);
    app.openSurvey(1, questions);
    // Holding the reply stops the test between sending and answer, so the wait overlay is still up
    // when it is checked. With a reply at once, LoaderOff would already be on record.
    app.platform.service.hold(QStringLiteral("surveyanswer"));
    app.answerAll(letters);
    // Drops the events of opening the survey, so the list checked below holds only what the finish
    // tap raises.
    app.recorder->clear();
    app.tapNext();
    using Pairs = QList<QPair<QString, QString>>;
    QCOMPARE(app.platform.service.last("surveyanswer").pairs,
             (Pairs{{"do", "surveyanswer"}, {"identid", "10000000146"}, {"surveyid", "12"}, {"answers", posted}}));
    QCOMPARE(app.recorder->ids, QStringList({NavigationId::LoaderOn}));
    QCOMPARE(app.recorder->params[0].value("msg"), SENDING);
    QCOMPARE(app.recorder->params[0].value("load"), QStringLiteral("1"));
    QVERIFY(app.shown("Loader"));
    // Under the overlay nothing more is sent.
    QVERIFY(!Tap::on(QStringLiteral("next_btn")) || app.platform.settle());
    QCOMPARE(app.platform.service.count("surveyanswer"), 1);
}

void TestSurveyPages::answerReplies_data()
{
    QTest::addColumn<bool>("failure");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<bool>("nativeDialogs");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("button");
    const QString done = QStringLiteral("Anketimize katıldığınız için teşekkür ederiz.");
    const QString refused = QStringLiteral("Bir hata oluştu. Lütfen daha sonra tekrar deneyiniz.");
    const QString offline = QStringLiteral(
        "Aktif bir internet bağlantısına sahip olduğunuzdan emin olunuz. Lütfen daha sonra tekrar deneyiniz.");
    // Each of the five replies runs with and without native dialogs, which makes ten rows. The
    // title, message and button columns are only read when dialogs are available.
    for (const bool native : {true, false}) {
        const char* mode = native ? "" : ", no native dialogs";
        QTest::addRow("accepted%s", mode) << false << "r=s" << native << "Anket Bitti" << done << "Kapat";
        QTest::addRow("refused%s", mode) << false << "r=x" << native << "Hata" << refused << "Kapat";
        QTest::addRow("empty%s", mode) << false << "" << native << "Hata" << refused << "Kapat";
        // Acceptance is an exact match on "r=s". One line break after it is enough to count as a
        // refusal.
        QTest::addRow("near miss%s", mode) << false << "r=s\n" << native << "Hata" << refused << "Kapat";
        QTest::addRow("failure%s", mode) << true << "" << native << "Bağlantı Sağlanamadı!" << offline << "Tamam";
    }
}

void TestSurveyPages::answerReplies()
{
    QFETCH(bool, failure);
    QFETCH(QString, reply);
    QFETCH(bool, nativeDialogs);
    QFETCH(QString, title);
    QFETCH(QString, message);
    QFETCH(QString, button);
    SurveyTest app(QSize(640, 1136), nativeDialogs);
    app.openList(SURVEYS);
    app.openSurvey(0, THREE);
    // The flag must start out false, or the check after the reply could not tell that the
    // acceptance set it.
    QVERIFY(!Anket_db::list_refresh);
    if (failure)
        app.platform.service.fail(QStringLiteral("surveyanswer"));
    else
        app.platform.service.reply(QStringLiteral("surveyanswer"), reply);
    app.answerAll(QStringLiteral("cab"));
    app.recorder->clear();
    // The list was already requested when it was opened. Clearing that request lets the counts
    // further down show only what the reply leads to.
    app.platform.service.clearRequests();
    // The list fetched again after an acceptance would set the flag back.
    app.platform.service.hold(QStringLiteral("surveylist"));
    app.tapNext();

    const bool accepted = !failure && reply == QLatin1String("r=s");
    // The flag is set when the acceptance arrives, not when its message is closed: with native
    // dialogs the message is still open at this point.
    QCOMPARE(Anket_db::list_refresh, accepted);
    QVERIFY(!app.shown("Loader"));
    // Only the first two events are compared, because an acceptance without native dialogs has by
    // now also raised the closing event.
    QCOMPARE(app.recorder->ids.mid(0, 2), QStringList({NavigationId::LoaderOn, NavigationId::LoaderOff}));
    QCOMPARE(app.platform.dialogs.shown.size(), nativeDialogs ? 1 : 0);
    if (nativeDialogs) {
        QCOMPARE(app.platform.dialogs.current().title, title);
        QCOMPARE(app.platform.dialogs.current().message, message);
        QCOMPARE(app.platform.dialogs.current().buttons, QStringList({button}));
        // The pages stay until the message is closed.
        QVERIFY(app.shown("AnketOku"));
        QCOMPARE(app.recorder->ids.size(), 2);
        QVERIFY(app.platform.dialogs.answer(button));
        QVERIFY(app.platform.settle());
    }
    if (accepted) {
        // Closing comes after the message has been answered, or directly after the reply when
        // there is no message. Either way it is raised once.
        QCOMPARE(app.recorder->ids.mid(2), QStringList({NavigationId::AnketOkuClose}));
        QVERIFY(!app.shown("AnketOku"));
        QVERIFY(app.shown("Anket"));
        // The return to the list fetches it again exactly once. That request is held, so the flag
        // checked above cannot be set back by its reply.
        QCOMPARE(app.platform.service.count("surveylist"), 1);
        return;
    }
    // The page and every answer stay; the member can send again.
    QCOMPARE(app.recorder->ids.size(), 2);
    QVERIFY(app.shown("AnketOku"));
    QCOMPARE(Anket_db::soruPageNumber, 3);
    QCOMPARE(answers(), QStringList({"c", "a", "b"}));
    QCOMPARE(chosen(app.view()), QStringLiteral("b"));
    QCOMPARE(app.platform.service.count("surveylist"), 0);
    app.platform.service.reply(QStringLiteral("surveyanswer"), QStringLiteral("r=s"));
    // Without dialogs the second attempt closes the pages by itself, so no message has to be
    // answered before the final check.
    app.platform.dialogs.setAvailable(false);
    app.tapNext();
    // The second attempt sends the complete string again, built from the answers that survived the
    // refusal.
    QCOMPARE(app.platform.service.last("surveyanswer").value("answers"), QStringLiteral("C,A,B"));
    QVERIFY(app.shown("Anket"));
}

void TestSurveyPages::questionReplies_data()
{
    QTest::addColumn<bool>("failure");
    QTest::addColumn<bool>("nativeDialogs");
    QTest::newRow("failure") << true << true;
    QTest::newRow("failure, no native dialogs") << true << false;
    QTest::newRow("no records") << false << true;
    QTest::newRow("no records, no native dialogs") << false << false;
}

void TestSurveyPages::questionReplies()
{
    QFETCH(bool, failure);
    QFETCH(bool, nativeDialogs);
    SurveyTest app(QSize(640, 1136), nativeDialogs);
    app.openList(SURVEYS);
    app.openSurvey(0, FOUR);
    // The first survey is left on page 2 of 4 on purpose. The failure case below must find exactly
    // these dots again, which shows that a failed request does not touch them.
    app.tapNext();
    app.tap(QStringLiteral("back_btn"));
    QVERIFY(app.shown("Anket"));
    // Leaving clears the name, so the next survey cannot open under the old one. After a failure
    // it therefore stays empty.
    QVERIFY(app.pages()->name_txt->text().isEmpty());

    app.recorder->clear();
    if (failure)
        app.platform.service.fail(QStringLiteral("surveyquestions"));
    app.openSurvey(1, failure ? QString() : QStringLiteral("|"));
    QCOMPARE(app.recorder->ids, QStringList({NavigationId::LoaderOn, NavigationId::LoaderOff}));
    QVERIFY(!app.shown("Loader"));
    QVERIFY(app.shown("AnketOku"));
    // The question view stays hidden in both cases, since there is no question to show. The pages
    // themselves are open nevertheless.
    QVERIFY(!app.view()->isVisible());
    if (failure) {
        QVERIFY(app.pages()->name_txt->text().isEmpty());
        QCOMPARE(app.pages()->dots()->pages(), 4);
        QCOMPARE(app.pages()->dots()->selected(), 2);
        QCOMPARE(app.platform.dialogs.shown.size(), nativeDialogs ? 1 : 0);
        if (nativeDialogs)
            QCOMPARE(app.platform.dialogs.current().title, QStringLiteral("Bağlantı Sağlanamadı!"));
    } else {
        // A reply without records still counts as a reply: the name is filled in, the old records
        // are dropped and the dots go to zero. Unlike a failure, it brings up no message.
        QCOMPARE(app.pages()->name_txt->text(), QStringLiteral("Eğitim Anketi"));
        QCOMPARE(app.pages()->dots()->pages(), 0);
        QVERIFY(Anket_db::soru_ar.isEmpty());
        QVERIFY(app.platform.dialogs.shown.isEmpty());
    }
    QVERIFY(!Snapshot::save(*app.main->stage(),
                            QStringLiteral("survey_questions_%1").arg(failure ? "failure" : "none"))
                 .isEmpty());
    // Only back leaves.
    app.tap(QStringLiteral("back_btn"));
    QVERIFY(app.shown("Anket"));
}

void TestSurveyPages::reopeningHalfwayStartsAgain()
{
    SurveyTest app;
    app.openList(SURVEYS);
    app.openSurvey(0, FOUR);
    app.answerAll(QStringLiteral("ca"));
    QCOMPARE(Anket_db::soruPageNumber, 2);
    // The device's back key must leave the survey just as the button on the page does.
    app.platform.lifecycle.pressBack();
    QVERIFY(app.platform.settle());
    QVERIFY(app.shown("Anket"));
    app.openSurvey(0, FOUR);
    QCOMPARE(Anket_db::soruPageNumber, 1);
    // The answers live only in the records, and opening the survey again replaces those with the
    // ones from the new reply. Nothing of the half-filled survey is carried over.
    QCOMPARE(answers(), QStringList({"", "", "", ""}));
    QCOMPARE(chosen(app.view()), QString());
    QCOMPARE(app.pages()->dots()->selected(), 1);
    QCOMPARE(app.rightTitle(), AnketSoru::DEVAM);
}

void TestSurveyPages::answerBlockStandsStill_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::newRow("640x1136") << QSize(640, 1136);
    QTest::newRow("1080x1920") << QSize(1080, 1920);
}

void TestSurveyPages::answerBlockStandsStill()
{
    QFETCH(QSize, screen);
    SurveyTest app(screen);
    // Five copies of the three-line text make a question of roughly fifteen lines, far more than
    // fits above the answers.
    QString tall;
    for (int i = 0; i < 5; ++i)
        tall += THREE_LINES + QLatin1Char(' ');
    app.openList(QStringLiteral("11~Üye Memnuniyet Anketi"));
    app.openSurvey(0, QStringLiteral("1~Kısa soru?~A~B~C~D|2~") + THREE_LINES + QStringLiteral("~A~B~~|3~") + tall
                          + QStringLiteral("~A~B~C~D"));
    const qreal s = GeneralSettings::scaleFactor;
    AnketSoru* v = app.view();
    const qreal mark = v->marks[0]->height();
    const qreal line = questionLine();
    // The space under the buttons is one mark plus 40 * s, less one line of question text. None of
    // these depends on how long the question is, so the same foot holds on all three pages.
    const qreal foot = screen.height() - (mark + 40 * s - line);
    QList<qreal> first;
    for (int page = 1; page <= 3; ++page) {
        const qreal q = v->soru_txt->textHeight();
        // The first question fits on one line, which makes its page the reference for the block's
        // normal place.
        if (page == 1)
            QCOMPARE(q, line);
        if (page == 2)
            QVERIFY2(q > 2.5 * line && q < 3.5 * line, qPrintable(QString::number(q / line)));
        QCOMPARE(onStage(v->next_btn).bottom(), foot);
        // One element from each part of the answer block, from the line above the options down to
        // the button. Page 1 stores the positions, and the later pages must match them exactly, so
        // a long question may only grow upwards.
        const QList<qreal> block = {v->line1_mc->y(), v->marks[0]->y(), v->bands[3]->y(), v->line2_mc->y(),
                                    v->next_btn->y()};
        if (page == 1)
            first = block;
        QCOMPARE(block, first);
        // The question's foot stands above the first line, and the bands touch.
        QVERIFY(v->soru_txt->y() + q <= v->line1_mc->y());
        // Each band is as high as its mark plus 80 * s. With a mark of 40 and a scale of 1, the
        // bands start 120 apart.
        for (int i = 1; i < 4; ++i)
            QCOMPARE(v->bands[i]->y(), v->bands[i - 1]->y() + mark + 80 * s);
        QCOMPARE(v->line2_mc->y(), v->marks[3]->y() + mark + 40 * s);
        QCOMPARE(v->next_btn->y(), v->line2_mc->y() + 20 * s);
        QCOMPARE(v->texts[0]->x(), 20 * s + v->marks[0]->width() + 20 * s);
        // The text is centred on its mark by the middle of its height, so this holds whatever the
        // font's line height is.
        QCOMPARE(v->texts[0]->y() + v->texts[0]->textHeight() / 2, v->marks[0]->y() + mark / 2);
        QVERIFY(!Snapshot::save(*app.main->stage(),
                                QStringLiteral("survey_page%1_%2x%3").arg(page).arg(screen.width()).arg(screen.height()))
                     .isEmpty());
        if (page < 3)
            app.tapNext();
    }
    // Taller than its room, the question runs up over the name.
    QVERIFY(onStage(v->soru_txt).top() < onStage(app.pages()->name_txt).bottom());
    // The dots' centres stand 30 above the foot of the screen.
    QCOMPARE(app.pages()->dots()->y(), screen.height() - 30 * s);
}

void TestSurveyPages::aLateSurveyListChangesNothingOfTheOpenSurvey()
{
    SurveyTest app;
    // The list is requested, left and requested again while its replies are held, so two requests
    // are waiting when the first release comes.
    app.platform.service.hold(QStringLiteral("surveylist"));
    app.navigate(QStringLiteral("AnaSayfa"), NavigationId::MenuAnketStart);
    app.tap(QStringLiteral("back_btn"));
    app.navigate(QStringLiteral("AnaSayfa"), NavigationId::MenuAnketStart);
    QVERIFY(app.platform.service.release(QStringLiteral("surveylist"), SURVEYS));
    QVERIFY(app.platform.settle());
    // The questions are held too, so that the second list reply falls between the tap on the
    // survey and the arrival of its questions.
    app.platform.service.hold(QStringLiteral("surveyquestions"));
    app.openSurvey(1, ONE);
    // The first opening's reply lands under the open survey, then the questions.
    QVERIFY(app.platform.service.release(QStringLiteral("surveylist"), QStringLiteral("31~Başka Anket|32~Gezi Anketi")));
    QVERIFY(app.platform.settle());
    QVERIFY(app.platform.service.release(QStringLiteral("surveyquestions")));
    QVERIFY(app.platform.settle());
    // Row 1 of the late list is survey 32. Looking the survey up by its row after that reply would
    // give the wrong id and name, so both must be fixed at the moment it is opened.
    QCOMPARE(app.platform.service.last("surveyquestions").value("surveyid"), QStringLiteral("12"));
    QCOMPARE(app.pages()->name_txt->text(), QStringLiteral("Eğitim Anketi"));
    app.choose('a');
    app.platform.dialogs.setAvailable(false);
    app.tapNext();
    // The answer must go to the survey that was opened, although the list under it now holds other
    // ids.
    QCOMPARE(app.platform.service.last("surveyanswer").value("surveyid"), QStringLiteral("12"));
}

void TestSurveyPages::aLateAcceptanceAfterLeaving_data()
{
    // One press leaves the survey for the list, and a second leaves the list for the home page.
    QTest::addColumn<int>("backPresses");
    QTest::addColumn<bool>("nativeDialogs");
    QTest::newRow("back on the list") << 1 << true;
    QTest::newRow("back on the list, no native dialogs") << 1 << false;
    QTest::newRow("back on the home page") << 2 << true;
    QTest::newRow("back on the home page, no native dialogs") << 2 << false;
}

void TestSurveyPages::aLateAcceptanceAfterLeaving()
{
    QFETCH(int, backPresses);
    QFETCH(bool, nativeDialogs);
    SurveyTest app(QSize(640, 1136), nativeDialogs);
    app.openList(SURVEYS);
    app.openSurvey(0, ONE);
    app.choose('c');
    app.platform.service.hold(QStringLiteral("surveyanswer"));
    app.tapNext();
    QVERIFY(app.shown("Loader"));
    // The back key works under the wait overlay.
    for (int i = 0; i < backPresses; ++i) {
        app.platform.lifecycle.pressBack();
        QVERIFY(app.platform.settle());
    }
    const bool onList = backPresses == 1;
    QCOMPARE(app.shown("Anket"), onList);
    QCOMPARE(app.shown("AnaSayfa"), !onList);
    // This closing event comes from the back key. The final count builds on it: one more if the
    // acceptance closes again, none if it does not.
    QCOMPARE(app.recorder->count(NavigationId::AnketOkuClose), 1);
    // Set back by hand so that only the late acceptance can account for the flag being true
    // afterwards.
    Anket_db::list_refresh = false;
    app.platform.service.clearRequests();
    app.platform.service.hold(QStringLiteral("surveylist"));

    QVERIFY(app.platform.service.release(QStringLiteral("surveyanswer"), QStringLiteral("r=s")));
    QVERIFY(app.platform.settle());
    // The acceptance is noted wherever the member is by now, on the list as well as on the home
    // page.
    QVERIFY(Anket_db::list_refresh);
    QVERIFY(!app.shown("Loader"));
    if (nativeDialogs) {
        QCOMPARE(app.platform.dialogs.current().title, QStringLiteral("Anket Bitti"));
        QVERIFY(app.platform.dialogs.answer(QStringLiteral("Kapat")));
        QVERIFY(app.platform.settle());
    }
    // On the list the late acceptance raises a second closing event, which makes the list load
    // again. On the home page it must not, or the member would be pulled away from there.
    QCOMPARE(app.recorder->count(NavigationId::AnketOkuClose), onList ? 2 : 1);
    QCOMPARE(app.shown("Anket"), onList);
    QCOMPARE(app.shown("AnaSayfa"), !onList);
    QVERIFY(!app.shown("AnketOku"));
    // On the list, the closing fetches it again; on the home page, nothing is asked.
    QCOMPARE(app.platform.service.count("surveylist"), onList ? 1 : 0);
}

QTEST_MAIN(TestSurveyPages)
#include "test_survey_pages.moc"
