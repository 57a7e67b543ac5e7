// Texts of any length: on a label a word wider than its line breaks inside the word, nothing
// beyond the cut is laid out and the label keeps the whole text; ordinary texts break where they
// always did; the one-line cuts to a width read only the beginning of a huge text; and a forum
// answer or a notice of a million letters shows, and the back key still closes its screen.
#include "data/Bildirim_db.h"
#include "data/User_db.h"
#include "platform/display/Stage.h"
#include "platform/display/TextLabel.h"
#include "screens/Bildirim.h"
#include "screens/BildirimList.h"
#include "screens/SSSOku.h"
#include "screens/SSSOkuList.h"
#include "screens/list/BildirimListClip.h"
#include "screens/list/SSSOkuListClip.h"
#include "screens/list/SubjectLabel.h"
#include "settings/FontSettings.h"
#include "settings/GeneralSettings.h"
#include "support/ScreenTest.h"
#include "utils/FormatUtil.h"
#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <QtTest>
#include <cmath>

namespace {
const QString ALPHABET = QStringLiteral("abcçdefgğhıijklmnoöprsştuüvyz");
const QChar ELLIPSIS(0x2026);
constexpr qsizetype MILLION = 1000000;

// One word of that many letters of the Turkish alphabet.
QString word(qsizetype letters)
{
    QString text;
    text.reserve(letters);
    for (qsizetype i = 0; i < letters; ++i)
        text += ALPHABET.at(i % ALPHABET.size());
    return text;
}

// That many characters of words of seven letters, each followed by a space.
QString words(qsizetype characters)
{
    QString text = word(characters);
    for (qsizetype i = 7; i < characters; i += 8)
        text[i] = QLatin1Char(' ');
    return text;
}

QFont bodyFont() { return FontSettings::font(FontSettings::regularFont, 26); }

// The width of one line of that text as an unwrapped label measures it.
qreal lineWidth(const QString& text, const QFont& font)
{
    TextLabel measure;
    measure.setFont(font);
    measure.setWrap(false);
    measure.setText(text);
    return measure.textWidth();
}

// What the laid-out text must be: the whole text up to the cut, or its beginning and "…".
void checkCut(const TextLabel& label, const QString& text)
{
    const QString shown = label.laidOutText();
    QVERIFY(shown.size() <= TextLabel::MAX_LAID_OUT + 1);
    if (text.size() <= TextLabel::MAX_LAID_OUT) {
        QCOMPARE(shown, text);
        return;
    }
    QVERIFY(shown.endsWith(ELLIPSIS));
    const QString kept = shown.chopped(1);
    QVERIFY(kept.size() >= TextLabel::MAX_LAID_OUT - 1);
    QVERIFY(!kept.back().isHighSurrogate());
    QVERIFY(text.startsWith(kept));
}

// Lines as Qt lays a text out at a width, word by word: how many, the widest and the height.
struct Lines {
    int count = 0;
    qreal widest = 0;
    qreal height = 0;
};
Lines qtLines(const QString& text, const QFont& font, qreal width)
{
    QString shown = text;
    shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(shown, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setUseDesignMetrics(true);
    layout.setTextOption(option);
    Lines lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, lines.height));
        lines.height += line.height();
        lines.widest = qMax(lines.widest, line.naturalTextWidth());
        ++lines.count;
    }
    layout.endLayout();
    return lines;
}

// The forum thread of a logged-in member at 640 by 1136, the topic list open under it.
struct Thread : ScreenTest {
    Thread() : ScreenTest(Device::Desktop, QString(), [](TestPlatform& p) { p.device.screen = QSize(640, 1136); })
    {
        logInMember();
        platform.service.reply("forum", QStringLiteral("107~20.12.2026~20000000218~Ayşe Demir~Sprinkler hesabı~0"));
        navigate(QStringLiteral("AnaSayfa"), QStringLiteral("MenuSSS_Start"));
        platform.service.hold("forumread");
        navigate(QStringLiteral("SSS"), QStringLiteral("SSSOkuStart"));
    }
    QList<SSSOkuListClip*> bubbles() const
    {
        QList<SSSOkuListClip*> clips;
        for (DisplayObject* child : screen<SSSOku>(QStringLiteral("SSSOku"))->list()->list_mc->children())
            if (auto* clip = qobject_cast<SSSOkuListClip*>(child))
                clips << clip;
        return clips;
    }
};

// The notifications of a logged-in member at 640 by 1136, their load held.
struct Notices : ScreenTest {
    Notices() : ScreenTest(Device::Desktop, QString(), [](TestPlatform& p) { p.device.screen = QSize(640, 1136); })
    {
        logInMember();
        platform.service.hold("notification");
        navigate(QStringLiteral("AnaSayfa"), QStringLiteral("MenuBildirimStart"));
    }
    QList<BildirimListClip*> rows() const
    {
        QList<BildirimListClip*> rows;
        for (DisplayObject* child : screen<Bildirim>(QStringLiteral("Bildirim"))->list()->list_mc->children())
            if (auto* row = qobject_cast<BildirimListClip*>(child))
                rows << row;
        return rows;
    }
};
}  // namespace

class TestLongText : public QObject {
    Q_OBJECT
private slots:
    void longTexts_data();
    void longTexts();
    void ordinaryTextsBreakAsBefore_data();
    void ordinaryTextsBreakAsBefore();
    void oneLineCutsReadTheBeginning_data();
    void oneLineCutsReadTheBeginning();
    void forumAnswer_data();
    void forumAnswer();
    void notice_data();
    void notice();
};

void TestLongText::longTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qreal>("width");
    QTest::addColumn<bool>("wrap");
    QTest::addColumn<QString>("piece");   // the widest part of the text a line cannot split
    const QString letter = QStringLiteral("m");
    const QString spaced = QStringLiteral("mmmmmmm ");
    QTest::newRow("a word of a million letters") << word(MILLION) << 500.0 << true << letter;
    QTest::newRow("a million characters with spaces") << words(MILLION) << 500.0 << true << spaced;
    QTest::newRow("100,000 letters, the most laid out") << word(100000) << 500.0 << true << letter;
    QTest::newRow("100,001 letters, cut") << word(100001) << 500.0 << true << letter;
    QTest::newRow("100,001 characters with spaces, cut") << words(100001) << 500.0 << true << spaced;
    const QString surrogates = word(99999) + QString::fromUcs4(U"\U0001F600") + word(10);
    QTest::newRow("a pair of surrogates across the cut") << surrogates << 500.0 << true << letter;
    const QString justWider = QStringLiteral("Mühendislik");
    QTest::newRow("a word just wider than its line")
        << justWider << lineWidth(justWider, bodyFont()) - 1 << true << letter;
    QTest::newRow("a word of a million letters in a narrow box") << word(MILLION) << 30.0 << true << letter;
    QTest::newRow("one line of a million letters") << word(MILLION) << 500.0 << false << letter;
    QTest::newRow("one line of a million characters with spaces") << words(MILLION) << 500.0 << false << spaced;
}

void TestLongText::longTexts()
{
    QFETCH(QString, text);
    QFETCH(qreal, width);
    QFETCH(bool, wrap);
    QFETCH(QString, piece);
    TextLabel label;
    label.setFont(bodyFont());
    label.setWrap(wrap);
    label.setBoxWidth(width);
    label.setText(text);

    QCOMPARE(label.text(), text);
    checkCut(label, text);
    if (QTest::currentTestFailed())
        return;
    const qreal lineHeight = [&] {
        TextLabel one;
        one.setFont(bodyFont());
        one.setText(QStringLiteral("a"));
        return one.textHeight();
    }();
    QCOMPARE(label.textHeight(), label.lineCount() * lineHeight);
    // Drawn where it is in view: the first lines, or any part of one line brought into view.
    QImage view(640, 200, QImage::Format_ARGB32_Premultiplied);
    view.fill(Qt::white);
    {
        QPainter painter(&view);
        painter.translate(wrap ? 0 : -std::floor(label.textWidth() / 2), 0);
        label.paint(&painter, nullptr, nullptr);
    }
    int inked = 0;
    for (int y = 0; y < view.height(); ++y)
        for (int x = 0; x < view.width(); ++x)
            inked += view.pixelColor(x, y) != QColor(Qt::white);
    QVERIFY2(inked > 500, qPrintable(QString::number(inked)));
    if (!wrap) {
        QCOMPARE(label.lineCount(), 1);
        return;
    }
    // No line wider than the label, and every line but the last full: no more lines than the
    // text's width needs when each line may lose up to one piece at its end.
    const qreal total = QFontMetricsF(bodyFont()).horizontalAdvance(label.laidOutText());
    const qreal loss = QFontMetricsF(bodyFont()).horizontalAdvance(piece);
    QVERIFY2(label.textWidth() <= width, qPrintable(QString::number(label.textWidth())));
    QVERIFY(label.lineCount() >= 2);
    QVERIFY(label.lineCount() >= std::floor(total / width));
    QVERIFY2(label.lineCount() <= std::ceil(total / (width - loss)) + 1,
             qPrintable(QStringLiteral("%1 lines for %2 px").arg(label.lineCount()).arg(total)));
}

void TestLongText::ordinaryTextsBreakAsBefore_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qreal>("width");
    const QString sentence = QStringLiteral("Yangın tesisatı projelerinde sprinkler hesabı için yerel yönetmelik "
                                            "ile ulusal standart arasında hangisi esas alınıyor?");
    QTest::newRow("a sentence") << sentence << 300.0;
    QTest::newRow("lines of a notice") << QStringLiteral("Genel kurul 24 Aralık'ta.\nKatılım için\n\nkayıt olunuz.")
                                       << 260.0;
    QTest::newRow("a word just wider than its line, between words")
        << QStringLiteral("Bilgi: Mühendislik odası") << lineWidth(QStringLiteral("Mühendislik"), bodyFont()) - 1;
    QTest::newRow("a 300-letter word between words") << sentence + " " + word(300) + " " + sentence << 500.0;
    QTest::newRow("300 letters and their line's rest") << word(300) + " " + sentence << 500.0;
    QTest::newRow("a 300-letter word narrower than its box") << word(300) + " " + sentence + " " + word(300)
                                                             << lineWidth(word(300), bodyFont()) + 120;
    QTest::newRow("a 300-letter word filling its box") << word(300) + " " + sentence
                                                       << lineWidth(word(300), bodyFont());
    QTest::newRow("long words on lines of their own") << word(400) + "\n" + word(700) + "\n\n" + word(260) << 420.0;
}

// Up to the cut, the lines are the ones Qt makes of the text word by word.
void TestLongText::ordinaryTextsBreakAsBefore()
{
    QFETCH(QString, text);
    QFETCH(qreal, width);
    TextLabel label;
    label.setFont(bodyFont());
    label.setBoxWidth(width);
    label.setText(text);
    const Lines expected = qtLines(text, bodyFont(), width);
    QCOMPARE(label.lineCount(), expected.count);
    QCOMPARE(label.textWidth(), expected.widest);
    QCOMPARE(label.textHeight(), expected.height);
}

void TestLongText::oneLineCutsReadTheBeginning_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("a word of a million letters") << word(MILLION);
    QTest::newRow("a million characters with spaces") << words(MILLION);
    QTest::newRow("100,001 letters") << word(100001);
}

// A title or a subject cut to its row shows the same beginning as it would for the first few
// hundred characters of the text; the label keeps the whole text as its subject.
void TestLongText::oneLineCutsReadTheBeginning()
{
    QFETCH(QString, text);
    const QFont font = FontSettings::font(FontSettings::semiBoldFont, 28);
    const QString beginning = text.left(300);

    TextLabel title;
    title.setFont(font);
    FormatUtil::textLength(&title, beginning, 400);
    const QString expected = title.text();
    QVERIFY(expected.endsWith(QStringLiteral("...")));
    FormatUtil::textLength(&title, text, 400);
    QCOMPARE(title.text(), expected);
    QVERIFY(title.textWidth() < 400);

    SubjectLabel subject;
    subject.setFont(font);
    subject.setSubject(beginning, 400);
    const QString shown = subject.shownText();
    subject.setSubject(text, 400);
    QCOMPARE(subject.shownText(), shown);
    QCOMPARE(subject.subject(), text);
    QCOMPARE(subject.lineCount(), 1);
    QVERIFY(subject.textWidth() < 400);
}

void TestLongText::forumAnswer_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("a word of a million letters") << word(MILLION);
    QTest::newRow("a million characters with spaces") << words(MILLION);
}

// Another member's answer in its bubble: broken into lines within it, the bubble as tall as its
// lines; the page draws, and the back key goes back to the topics.
void TestLongText::forumAnswer()
{
    QFETCH(QString, text);
    Thread app;
    QVERIFY(app.platform.service.release(
        "forumread", "20.12.2026 14:05~20000000218~Ayşe Demir~Sprinkler hesabı~Hangisi esas alınıyor?|"
                     "2004~20.12.2026 15:40~60000000606~Zeynep Arslan~" + text));
    QVERIFY(app.platform.settle());
    QVERIFY(app.shown("SSSOku"));
    const QList<SSSOkuListClip*> bubbles = app.bubbles();
    QCOMPARE(bubbles.size(), 1);
    const SSSOkuListClip* bubble = bubbles.first();
    const TextLabel* answer = bubble->msg_txt;
    QCOMPARE(answer->text(), text);
    checkCut(*answer, text);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(answer->lineCount() > 1000);
    QVERIFY(answer->textWidth() <= answer->boxWidth());
    const QRectF box = bubble->bubble->mapRectToScene(bubble->bubble->contentBounds());
    const QRectF lines = answer->mapRectToScene(QRectF(0, 0, answer->textWidth(), answer->textHeight()));
    QVERIFY(box.contains(lines));
    QCOMPARE(bubble->bubble->height(), answer->textHeight() + 40 * GeneralSettings::scaleFactor);
    // The answer's first lines are drawn in white on the blue bubble.
    const QImage page = app.main->stage()->render();
    const QRect firstLine = answer->mapRectToScene(QRectF(0, 0, answer->boxWidth(), 30)).toAlignedRect() & page.rect();
    QVERIFY(!firstLine.isEmpty());
    int white = 0;
    for (int y = firstLine.top(); y <= firstLine.bottom(); ++y)
        for (int x = firstLine.left(); x <= firstLine.right(); ++x)
            white += page.pixelColor(x, y) == QColor(Qt::white);
    QVERIFY(white > 50);

    app.platform.lifecycle.pressBack();
    QVERIFY(app.platform.settle());
    QVERIFY(!app.shown("SSSOku"));
    QVERIFY(app.shown("SSS"));
}

void TestLongText::notice_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("a word of a million letters") << word(MILLION);
    QTest::newRow("a million characters with spaces") << words(MILLION);
}

// A notice in its row: its lines between the icon and the row's edge, the date under them, the
// row as tall as both; the page draws, and the back key goes home.
void TestLongText::notice()
{
    QFETCH(QString, text);
    Notices app;
    QVERIFY(app.platform.service.release("notification", "24.12.2026~" + text + "~3"));
    QVERIFY(app.platform.settle());
    QVERIFY(app.shown("Bildirim"));
    const QList<BildirimListClip*> rows = app.rows();
    QCOMPARE(rows.size(), 1);
    BildirimListClip* row = rows.first();
    QCOMPARE(Bildirim_db::list_ar.first().msg, text);
    QCOMPARE(row->msg_txt->text(), text);
    checkCut(*row->msg_txt, text);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(row->msg_txt->lineCount() > 1000);
    QVERIFY(row->msg_txt->textWidth() <= row->msg_txt->boxWidth());
    QVERIFY(row->msg_txt->x() + row->msg_txt->boxWidth() <= row->graphics().bounds().right());
    QCOMPARE(row->tarih_txt->y(), row->msg_txt->y() + row->msg_txt->textHeight() + 10 * GeneralSettings::scaleFactor);
    QVERIFY(row->rowHeight() > row->msg_txt->textHeight());
    QVERIFY(!app.main->stage()->render().isNull());

    app.platform.lifecycle.pressBack();
    QVERIFY(app.platform.settle());
    QVERIFY(!app.shown("Bildirim"));
    QVERIFY(app.shown("AnaSayfa"));
}

QTEST_MAIN(TestLongText)
#include "test_long_text.moc"
