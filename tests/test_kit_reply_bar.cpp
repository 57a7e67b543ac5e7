// The reply bar of the threads: where its parts lie, the placeholder that is the input's own
// text, and which answers it lets through and how they are posted.
#include "component/ReplyBar/ReplyBar.h"
#include "platform/display/NativeTextField.h"
#include "platform/display/Stage.h"
#include "settings/GeneralSettings.h"
#include "support/ScreenTest.h"
#include "support/Tap.h"
#include "utils/FormField.h"
#include <QGraphicsView>
#include <QtTest>

namespace {
// A bar on a screen of the app that has none of its own.
struct App : ScreenTest {
    explicit App(const QSize& screenSize = QSize(640, 1136))
        : ScreenTest(Device::Desktop, QString(), [screenSize](TestPlatform& p) { p.device.screen = screenSize; })
    {
        host = screen<Screen>(QStringLiteral("Videolar"));
        host->initialize();
        bar = new ReplyBar();
        host->addChild(bar);
        bar->setPlaceholder();
        bar->setInputVisible(true);
    }
    Screen* host = nullptr;
    ReplyBar* bar = nullptr;
};
}  // namespace

class TestKitReplyBar : public QObject {
    Q_OBJECT
private slots:
    void layout_data();
    void layout();
    void placeholderIsTheInputsOwnText();
    void answers_data();
    void answers();
};

void TestKitReplyBar::layout_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::newRow("640x1136") << QSize(640, 1136);
    QTest::newRow("1080x1920") << QSize(1080, 1920);
}

void TestKitReplyBar::layout()
{
    QFETCH(QSize, screen);
    App app(screen);
    const qreal s = GeneralSettings::scaleFactor;
    const QRectF band = app.bar->mapRectToScene(app.bar->contentBounds());
    QCOMPARE(band, QRectF(0, screen.height() - 90 * s, screen.width(), 90 * s));
    const QRectF button = app.bar->button()->mapRectToScene(app.bar->button()->contentBounds());
    QCOMPARE(app.bar->button()->name(), QString("gonder_btn"));
    QCOMPARE(button, QRectF(screen.width() - 160 * s, band.top() + 10 * s, 150 * s, 70 * s));

    NativeTextField* input = app.bar->input();
    const QRectF place = input->viewPort();
    QCOMPARE(place.x(), 10 * s);
    QCOMPARE(place.width(), screen.width() - 180 * s);
    QCOMPARE(place.height(), FormField::inputHeight(input, input->font().pixelSize(), 1.5));
    QCOMPARE(place.center().y(), band.center().y());
    QVERIFY(!input->multiline());
    QCOMPARE(input->maxChars(), 1000);
    QCOMPARE(input->returnKey(), NativeTextField::ReturnKey::Go);
    input->setText(QString());
    input->typeText(QString(1001, 'x'));
    QCOMPARE(input->text().size(), 1000);

    // The band and its button hide apart from the input, and a tap on the label is the button's.
    app.bar->hideBar();
    QVERIFY(input->isVisible());
    QVERIFY(!Tap::on("gonder_btn"));
    app.bar->showBar();
    QVERIFY(Tap::on("gonder_btn_txt"));
}

// "Cevap Yaz" is what the input holds, in grey: the focus clears it for typing in dark grey, and
// leaving the input empty brings it back; a typed text stays when the focus goes.
void TestKitReplyBar::placeholderIsTheInputsOwnText()
{
    App app;
    QGraphicsView* view = Stage::current()->view();
    view->show();
    view->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(view));
    NativeTextField* input = app.bar->input();
    QCOMPARE(input->text(), QString("Cevap Yaz"));
    QVERIFY(!app.bar->hasReply());

    input->assignFocus();
    QVERIFY(QTest::qWaitFor([&] { return input->hasFocus(); }, 1000));
    QCOMPARE(input->text(), QString());
    view->setFocus();
    QVERIFY(QTest::qWaitFor([&] { return !input->hasFocus(); }, 1000));
    QCOMPARE(input->text(), QString("Cevap Yaz"));

    input->assignFocus();
    QVERIFY(QTest::qWaitFor([&] { return input->hasFocus(); }, 1000));
    input->typeText("Teşekkürler");
    view->setFocus();
    QVERIFY(QTest::qWaitFor([&] { return !input->hasFocus(); }, 1000));
    QCOMPARE(input->text(), QString("Teşekkürler"));
}

void TestKitReplyBar::answers_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("posted");
    QTest::newRow("empty") << "" << false << "";
    QTest::newRow("one character") << "a" << false << "a";
    QTest::newRow("the placeholder") << "Cevap Yaz" << false << "Cevap Yaz";
    QTest::newRow("the placeholder and more") << "Cevap Yaz." << true << "Cevap Yaz.";
    QTest::newRow("only separators, sent empty") << "||" << true << "";
    QTest::newRow("separators taken out") << "a~|" << true << "a";
    QTest::newRow("two characters") << "ab" << true << "ab";
}

// The test counts what was typed; "~" and "|" go only from what is posted.
void TestKitReplyBar::answers()
{
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QFETCH(QString, posted);
    App app;
    app.bar->setText(typed);
    QCOMPARE(app.bar->hasReply(), accepted);
    QCOMPARE(app.bar->postedText(), posted);
}

QTEST_MAIN(TestKitReplyBar)
#include "test_kit_reply_bar.moc"
