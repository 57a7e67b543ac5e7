/*
 * Puts small screen controls on a simulated stage and checks their state, geometry, rendered
 * pixels and answer to taps. Each test function first calls makeStage, which fixes the scale and
 * then builds the stage; controls come after that, because their sizes and positions follow the
 * scale. Tests then drive a control through its own calls, through the platform's manual clock or
 * through simulated taps. Expected values are mostly worked out from design units, where the
 * screen is 640 wide, times the scale. The platform and the stage are shared fixture members,
 * renewed for each data row.
 */
#include "component/PageIndicator/PageIndicator.h"
#include "objects/Background.h"
#include "objects/Checkbox.h"
#include "objects/EmptyState.h"
#include "objects/Loader.h"
#include "objects/Spinner.h"
#include "platform/display/Asset.h"
#include "platform/display/PointerEvent.h"
#include "platform/display/Snapshot.h"
#include "platform/display/Stage.h"
#include "platform/display/TextLabel.h"
#include "settings/ColorSettings.h"
#include "settings/GeneralSettings.h"
#include "support/Tap.h"
#include "support/TestPlatform.h"
#include "utils/ScreenFrame.h"
#include <QtTest>

// The wait overlay, the background, the check box, the page dots, the underline and the taps bound
// to elements: what they show, where, and what they let through.
class TestKitControls : public QObject {
    Q_OBJECT
private slots:
    // Qt Test recognises init and cleanup by name and runs them around each test function, and
    // around each row of a data-driven one, so no row sees the platform or stage of the row
    // before.
    void init();
    void cleanup();

    // Qt Test pairs a test with its table by the _data suffix, so the two must be renamed
    // together.
    void loaderMessageAndSpinner_data();
    void loaderMessageAndSpinner();
    void loaderTakesEveryTap();
    void loaderSpinnerTurnsOnlyWhileShown();
    void screenSpinnerAndEmptyState_data();
    void screenSpinnerAndEmptyState();
    void backgroundIsAWhitePage();
    void checkboxToggles_data();
    void checkboxToggles();
    void pageDots_data();
    void pageDots();
    void pageIndicatorEdges();
    void underlineIsTwoRawPixels_data();
    void underlineIsTwoRawPixels();
    void tapReachesTheTopmostBinding_data();
    void tapReachesTheTopmostBinding();
    void tapBindingFollowsItsElement();

private:
    void makeStage(const QSize& size, double scale);
    // Declared before stage, so that even implicit destruction, which runs in reverse order, takes
    // the stage down while the platform still exists.
    std::unique_ptr<TestPlatform> platform;
    std::unique_ptr<Stage> stage;
};

void TestKitControls::init() { platform = std::make_unique<TestPlatform>(); }

void TestKitControls::cleanup()
{
    // The stage goes before the platform it was built on. The settings come last: makeStage writes
    // a static scale there, which would otherwise outlive this row.
    stage.reset();
    platform.reset();
    GeneralSettings::reset();
}

void TestKitControls::makeStage(const QSize& size, double scale)
{
    // The scale must be in place before the stage and any control are built. A 1080 wide screen,
    // for example, runs at 1080 / 640 = 1.6875.
    GeneralSettings::scaleFactor = scale;
    stage = std::make_unique<Stage>(size);
}

void TestKitControls::loaderMessageAndSpinner_data()
{
    // Optional columns keep "not given" apart from "given but empty". An absent message falls back
    // to the default text while an empty one stays empty; an absent load shows the spinner while
    // an empty one hides it, just as "0" does.
    QTest::addColumn<std::optional<QString>>("msg");
    QTest::addColumn<std::optional<QString>>("load");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("spinner");
    const std::optional<QString> none;
    const QString login = QStringLiteral("Giriş Yapılıyor\n\nLütfen Bekleyiniz.");
    QTest::newRow("nothing given") << none << none << QStringLiteral("Lütfen bekleyiniz.") << true;
    QTest::newRow("a sender's message") << std::optional(login) << std::optional<QString>("1") << login << true;
    QTest::newRow("load 0: no spinner") << std::optional(login) << std::optional<QString>("0") << login << false;
    QTest::newRow("load empty: no spinner") << none << std::optional<QString>("") << QStringLiteral("Lütfen bekleyiniz.")
                                            << false;
    QTest::newRow("an empty message stays empty") << std::optional<QString>("") << none << QString() << true;
}

void TestKitControls::loaderMessageAndSpinner()
{
    QFETCH(std::optional<QString>, msg);
    QFETCH(std::optional<QString>, load);
    QFETCH(QString, shown);
    QFETCH(bool, spinner);
    makeStage(QSize(640, 1136), 1);
    auto* loader = new Loader();
    stage->root()->addChild(loader);
    loader->disposeTemporarily();
    QVERIFY(!loader->isVisible());

    // A second "LoaderOn" replaces what the first one showed.
    loader->initialize(QStringLiteral("Önceki"), QStringLiteral("0"));
    // The call before this one left another text and no spinner. In the row that gives nothing,
    // both must therefore return to their defaults, which shows that an omitted argument does not
    // mean "keep what was there".
    loader->initialize(msg, load);
    QVERIFY(loader->isVisible());
    QCOMPARE(loader->msg_txt->text(), shown);
    QCOMPARE(loader->load_mc->isVisible(), spinner);

    // The spinner is centred, the message starts 30 below it, white, as wide as the screen.
    const QRectF spin = loader->load_mc->mapRectToScene(loader->load_mc->contentBounds());
    QCOMPARE(spin.center(), QPointF(320, 568));
    // The message's y is relative to its parent and the spinner's bottom is in scene coordinates.
    // They can be compared directly because the loader lies at the scene's origin and the scale is
    // 1.
    QCOMPARE(loader->msg_txt->y(), spin.bottom() + 30);
    QCOMPARE(loader->msg_txt->color(), QColor(Qt::white));
    QCOMPARE(loader->msg_txt->boxWidth(), 640.0);
    QCOMPARE(loader->bg_mc->mapRectToScene(loader->bg_mc->contentBounds()), QRectF(0, 0, 640, 1136));
}

void TestKitControls::loaderTakesEveryTap()
{
    makeStage(QSize(640, 1136), 1);
    auto* screen = new DisplayObject("screen");
    auto* button = new DisplayObject("giris_btn");
    // The button fills the whole screen, so any tap the loader let through would land on it, and
    // the listener on its parent would count the click.
    button->graphics().fillRect(QRectF(0, 0, 640, 1136), Qt::blue);
    screen->addChild(button);
    stage->root()->addChild(screen);
    auto* loader = new Loader();
    stage->root()->addChild(loader);
    int clicks = 0;
    screen->addEventListener(PointerEvent::CLICK, [&](Event&) { ++clicks; });

    loader->initialize(QStringLiteral("Giriş Yapılıyor\n\nLütfen Bekleyiniz."), QStringLiteral("1"));
    // The points lie near two opposite corners, on the spinner in the centre and a little below
    // it. Each must hit bg_mc itself, so neither the spinner nor the message may catch a tap in
    // front of it.
    for (const QPointF p : {QPointF(5, 5), QPointF(320, 568), QPointF(320, 660), QPointF(635, 1130)}) {
        QCOMPARE(stage->hitTest(p), loader->bg_mc);
        stage->pointerPress(p);
        stage->pointerRelease(p);
    }
    QCOMPARE(clicks, 0);
    platform->clock.advance(250);
    Snapshot::save(*stage, "kit_loader_640x1136");

    loader->disposeTemporarily();
    // The same tap counts once the loader is hidden. Without this step the zero above could also
    // come from a listener that never fires.
    stage->pointerPress(QPointF(320, 568));
    stage->pointerRelease(QPointF(320, 568));
    QCOMPARE(clicks, 1);
}

void TestKitControls::loaderSpinnerTurnsOnlyWhileShown()
{
    makeStage(QSize(640, 1136), 1);
    auto* loader = new Loader();
    stage->root()->addChild(loader);
    loader->disposeTemporarily();
    // The number of frame listeners on the clock tells whether an animation is running. A hidden
    // spinner that kept its listener would look right and still do work on each frame.
    QCOMPARE(platform->clock.frameListeners(), 0);

    loader->initialize();
    QList<qreal> angles;
    for (int i = 0; i < 4; ++i) {
        // With a turn a second in steps of 30 degrees there are 12 steps, one every 83.3 ms. After
        // 100, 200, 300 and 400 ms that makes 1.2, 2.4, 3.6 and 4.8 steps; only whole steps show,
        // hence 30, 60, 90 and 120.
        platform->clock.advance(100);
        angles << loader->load_mc->rotation();
    }
    QCOMPARE(angles, (QList<qreal>{30, 60, 90, 120}));   // bar by bar, a turn a second
    // Still centred while it turns.
    QCOMPARE(loader->load_mc->mapRectToScene(loader->load_mc->contentBounds()).center(), QPointF(320, 568));

    // Asking for no spinner while one is turning must also detach it from the clock, not just hide
    // it.
    loader->initialize(std::nullopt, QStringLiteral("0"));
    QCOMPARE(platform->clock.frameListeners(), 0);
    loader->initialize();
    QCOMPARE(platform->clock.frameListeners(), 1);
    loader->initialize();   // shown again: still one spinner
    QCOMPARE(platform->clock.frameListeners(), 1);
    loader->disposeTemporarily();
    QCOMPARE(platform->clock.frameListeners(), 0);
}

void TestKitControls::screenSpinnerAndEmptyState_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("scale");
    QTest::newRow("640x1136") << QSize(640, 1136) << 1.0;
    // 1920 is slightly more than 1136 * 1.6875 = 1917, so this row also shows that the positions
    // follow the width's scale and not the screen's height.
    QTest::newRow("1080x1920") << QSize(1080, 1920) << 1080 / 640.0;
}

// A screen's spinner and empty state share one place, 150 below the title bar and centred across
// the screen, and both start hidden; the spinner turns only while shown, and the empty state's
// text lies 30 under its icon, its foot being where a screen puts a button.
void TestKitControls::screenSpinnerAndEmptyState()
{
    QFETCH(QSize, size);
    QFETCH(double, scale);
    makeStage(size, scale);
    auto* screen = new DisplayObject(QStringLiteral("screen"));
    stage->root()->addChild(screen);
    auto* spinner = new Spinner(screen, Spinner::belowTitleBar());
    auto* empty = new EmptyState(screen, Spinner::belowTitleBar());
    QVERIFY(!spinner->isVisible());
    QVERIFY(!empty->isVisible());
    QCOMPARE(platform->clock.frameListeners(), 0);

    // The bounds can be read while the spinner is hidden. They are taken before it turns, so that
    // its centre can be compared with the centre after a step.
    const QRectF spun = spinner->mapRectToScene(spinner->contentBounds());
    // 250 is the title bar's 100 plus the 150 below it. At scale 1.6875 this gives 421.875, which
    // is not rounded to a whole pixel.
    QCOMPARE(spun.top(), 250 * scale);
    QCOMPARE(spun.center().x(), size.width() / 2.0);

    spinner->show();
    platform->clock.advance(100);
    QCOMPARE(spinner->rotation(), 30.0);
    QCOMPARE(spinner->mapRectToScene(spinner->contentBounds()).center(), spun.center());   // turns in place
    spinner->hide();
    QVERIFY(!spinner->isVisible());
    QCOMPARE(platform->clock.frameListeners(), 0);

    empty->show(QStringLiteral("Mesaj Listesi Boş"));
    QVERIFY(empty->alertIcon->isVisibleTo(nullptr) && empty->isVisible());
    const QRectF icon = empty->alertIcon->mapRectToScene(empty->alertIcon->contentBounds());
    QCOMPARE(icon.top(), 250 * scale);
    QCOMPARE(icon.center().x(), size.width() / 2.0);
    QCOMPARE(empty->alert_txt->text(), QStringLiteral("Mesaj Listesi Boş"));
    QCOMPARE(empty->alert_txt->y(), icon.bottom() + 30 * scale);
    QCOMPARE(empty->alert_txt->x(), 30 * scale);
    QCOMPARE(empty->bottom(), empty->alert_txt->y() + empty->alert_txt->textHeight());
    empty->hide();
    QVERIFY(!empty->isVisible());
}

void TestKitControls::backgroundIsAWhitePage()
{
    makeStage(QSize(750, 1334), 750 / 640.0);
    auto* below = new DisplayObject("below");
    // An empty stage renders white too, as the page dot tests rely on, so a missing background
    // would go unnoticed without this red page beneath it.
    below->graphics().fillRect(QRectF(0, 0, 750, 1334), Qt::red);
    stage->root()->addChild(below);
    auto* background = new Background();
    stage->root()->addChild(background);
    background->initialize();
    QCOMPARE(background->contentBounds(), QRectF(0, 0, 750, 1334));
    const QImage image = stage->render();
    for (const QPoint p : {QPoint(0, 0), QPoint(749, 1333), QPoint(375, 667)})
        QCOMPARE(image.pixel(p) & 0xFFFFFF, 0xFFFFFFu);
    // Once the background is put away the red page shows again, so it is hidden and not merely
    // repainted. The mask drops the alpha byte, leaving only the colour to compare.
    background->disposeTemporarily();
    QCOMPARE(stage->render().pixel(10, 10) & 0xFFFFFF, 0xFF0000u);
}

void TestKitControls::checkboxToggles_data()
{
    QTest::addColumn<QList<bool>>("forces");
    // The two lists run in parallel: states[i] is the expected tick after update(forces[i]), and
    // each call starts from the state the previous one left. False toggles; true ticks whatever
    // the state was, so {false, true} ends ticked where two toggles would end empty.
    QTest::addColumn<QList<bool>>("states");
    QTest::newRow("each call toggles") << QList<bool>{false, false, false} << QList<bool>{true, false, true};
    QTest::newRow("force ticks a ticked box") << QList<bool>{false, true} << QList<bool>{true, true};
    QTest::newRow("force ticks an empty box") << QList<bool>{true, false} << QList<bool>{true, false};
}

void TestKitControls::checkboxToggles()
{
    QFETCH(QList<bool>, forces);
    QFETCH(QList<bool>, states);
    makeStage(QSize(640, 1136), 1);
    auto* box = new Checkbox();
    stage->root()->addChild(box);
    QVERIFY(!box->check);
    // Frames count from 1: frame 1 is the empty box and frame 2 the ticked one. The picture must
    // stay in step with the check flag.
    QCOMPARE(box->check_mc->frame(), 1);
    QCOMPARE(box->check_mc->frameCount(), 2);
    for (int i = 0; i < forces.size(); ++i) {
        box->update(forces[i]);
        QCOMPARE(box->check, states[i]);
        QCOMPARE(box->check_mc->frame(), states[i] ? 2 : 1);
    }
    // One picture is enough, and this row leaves its box ticked after three toggles. A fresh box
    // beside it supplies the empty state.
    if (QTest::currentDataTag() == QLatin1String("each call toggles")) {
        auto* empty = new Checkbox();
        empty->setPos(100, 0);
        stage->root()->addChild(empty);
        box->setPos(20, 0);
        Snapshot::save(stage->render().copy(0, 0, 160, 60), "kit_checkbox_ticked_and_empty");
    }
}

void TestKitControls::pageDots_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("selected");
    QTest::newRow("5 pages, third selected") << 1.0 << 5 << 3;
    QTest::newRow("7 pages, first selected") << 1.0 << 7 << 1;
    QTest::newRow("1 page") << 1.0 << 1 << 1;
    QTest::newRow("5 pages at scale 2") << 2.0 << 5 << 5;
}

void TestKitControls::pageDots()
{
    QFETCH(double, scale);
    QFETCH(int, pages);
    QFETCH(int, selected);
    const QSize screen(qRound(640 * scale), qRound(1136 * scale));
    makeStage(screen, scale);
    auto* indicator = new PageIndicator(screen.width(), screen.height(), pages, QColor(0x99, 0x99, 0x99),
                                        ColorSettings::logo_color);
    stage->root()->addChild(indicator);
    indicator->select(selected);

    const qreal r = 10 * scale;
    QCOMPARE(indicator->radius(), r);
    // Neighbouring centres lie 4 r apart and the outer dots add r at each end. With 5 pages and r
    // = 10 that is 4 * 10 * 4 + 20 = 180.
    QCOMPARE(indicator->width(), 4 * r * (pages - 1) + 2 * r);
    const QRectF row = indicator->mapRectToScene(indicator->contentBounds());
    QCOMPARE(row.center().x(), screen.width() / 2.0);
    QCOMPARE(row.bottom(), screen.height() - 2 * r);

    const QImage image = stage->render();
    Snapshot::save(image, QStringLiteral("kit_page_indicator_%1_pages_x%2").arg(pages).arg(scale));
    // Half the distance between the outer centres, left of the middle: for 5 pages at scale 1, 320
    // - 160 / 2 = 240, which puts the third dot at 320. The centres lie 3 r above the screen's
    // foot, at y = 1106.
    const qreal firstCentre = screen.width() / 2.0 - (4 * r * (pages - 1)) / 2;
    const int y = qRound(screen.height() - 3 * r);
    for (int i = 1; i <= pages; ++i) {
        const int x = qRound(firstCentre + 4 * r * (i - 1));
        // The colours are written out as numbers, so a changed logo_color fails here instead of
        // moving the expectation along with it.
        const QRgb expected = i == selected ? 0x024899 : 0x999999;
        QCOMPARE(image.pixel(x, y) & 0xFFFFFF, expected);
        QCOMPARE(image.pixel(x + qRound(2 * r), y) & 0xFFFFFF, 0xFFFFFFu);   // the gap after it
    }
    QCOMPARE(image.pixel(qRound(firstCentre), y + qRound(r) + 1) & 0xFFFFFF, 0xFFFFFFu);   // below the dots
    // The dots take no taps.
    QCOMPARE(stage->hitTest(QPointF(firstCentre, y)), nullptr);
}

void TestKitControls::pageIndicatorEdges()
{
    makeStage(QSize(640, 1136), 1);
    auto* indicator = new PageIndicator(640, 1136, 5, QColor(0x99, 0x99, 0x99), ColorSettings::logo_color);
    stage->root()->addChild(indicator);
    QCOMPARE(indicator->selected(), 1);
    indicator->select(3);
    // Pages run from 1 to the page count. Selecting outside that range is ignored and the earlier
    // choice stays.
    indicator->select(9);   // no such dot
    indicator->select(0);
    QCOMPARE(indicator->selected(), 3);
    QCOMPARE(indicator->width(), 180.0);   // 18 r

    // A new page count starts again at the first page and centres the row anew: 7 dots are 4 * 10
    // * 6 + 20 = 260 wide, so the left edge moves to (640 - 260) / 2 = 190.
    indicator->update(7);
    QCOMPARE(indicator->selected(), 1);
    QCOMPARE(indicator->width(), 260.0);
    QCOMPARE(indicator->mapRectToScene(indicator->contentBounds()).left(), 190.0);

    // With no pages there is nothing to select, so selected() is 0 and select(1) changes nothing.
    // The strip scanned below covers y 1096 to 1116, where dots would be drawn.
    indicator->update(0);
    indicator->select(1);
    QCOMPARE(indicator->selected(), 0);
    const QImage image = stage->render();
    for (int x = 0; x < 640; ++x)
        for (int y = 1080; y < 1136; ++y)
            QCOMPARE(image.pixel(x, y) & 0xFFFFFF, 0xFFFFFFu);
}

void TestKitControls::underlineIsTwoRawPixels_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<bool>("active");
    QTest::newRow("design, inactive") << 1.0 << false;
    QTest::newRow("design, active") << 1.0 << true;
    QTest::newRow("scale 2.25, active") << 2.25 << true;
}

void TestKitControls::underlineIsTwoRawPixels()
{
    QFETCH(double, scale);
    QFETCH(bool, active);
    makeStage(QSize(qRound(640 * scale), qRound(1136 * scale)), scale);
    auto* box = new DisplayObject("user_bg");
    // Only the box grows with the scale; the line stays two pixels thick. At 2.25 the box is 1125
    // by 225, so the line fills rows 523 and 524, with white at 522 and 525.
    const int width = qRound(500 * scale);
    const int height = qRound(100 * scale);
    ColorSettings::textBackground(box, width, height, active);
    box->setPos(qRound(70 * scale), 300);
    stage->root()->addChild(box);
    // This point is near the top of the box, far from the line, so taps do not depend on hitting
    // the visible underline.
    QCOMPARE(stage->hitTest(QPointF(box->x() + 5, 305)), box);   // the whole box takes taps

    const QImage image = stage->render();
    const QRgb line = active ? 0x007DB7 : 0xB8BBBC;
    const int x = int(box->x()) + width / 2;
    QCOMPARE(image.pixel(x, 300 + height - 3) & 0xFFFFFF, 0xFFFFFFu);
    QCOMPARE(image.pixel(x, 300 + height - 2) & 0xFFFFFF, line);
    QCOMPARE(image.pixel(x, 300 + height - 1) & 0xFFFFFF, line);
    QCOMPARE(image.pixel(x, 300 + height) & 0xFFFFFF, 0xFFFFFFu);
    // The first and last columns carry the line as well, so it spans the full width without
    // insets.
    QCOMPARE(image.pixel(int(box->x()), 300 + height - 1) & 0xFFFFFF, line);
    QCOMPARE(image.pixel(int(box->x()) + width - 1, 300 + height - 1) & 0xFFFFFF, line);
}

void TestKitControls::tapReachesTheTopmostBinding_data()
{
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<QStringList>("heard");
    QTest::newRow("the back area") << QPointF(10, 50) << QStringList{"back"};
    // An empty list means that no handler may run: a tap on the title must not count as a tap on
    // the back area beside it.
    QTest::newRow("the title over the bar") << QPointF(320, 50) << QStringList{};
    // The box starts at x = 20, so a tap at 100 is 80 inside it. Hearing 100 shows that the
    // handler is given scene coordinates, not the element's own.
    QTest::newRow("the box, told where") << QPointF(100, 250) << QStringList{"parola_bg at 100"};
    QTest::newRow("the eye over the box") << QPointF(570, 250) << QStringList{"showPassIcon"};
    QTest::newRow("a label over the box passes the tap") << QPointF(320, 240) << QStringList{"parola_bg at 320"};
    QTest::newRow("a hidden button over the box takes nothing") << QPointF(240, 250)
                                                                << QStringList{"parola_bg at 240"};
    QTest::newRow("a button's own label") << QPointF(320, 445) << QStringList{"giris_btn"};
    // sil_btn is drawn at (500, 20) inside a row placed at y = 600, so it covers y 620 to 700 on
    // the page. Only the child is heard; the tap does not go on to the row's own binding.
    QTest::newRow("a child taking taps takes its own") << QPointF(550, 660) << QStringList{"sil_btn"};
    QTest::newRow("the row around it") << QPointF(100, 660) << QStringList{"row_mc"};
    QTest::newRow("the page without a binding") << QPointF(320, 1000) << QStringList{};
}

// A page built as the screens build theirs: each tap target bound where it is made, and only the
// one the finger hits acts.
void TestKitControls::tapReachesTheTopmostBinding()
{
    QFETCH(QPointF, at);
    QFETCH(QStringList, heard);
    makeStage(QSize(640, 1136), 1);
    auto* page = new DisplayObject("page");
    page->graphics().fillRect(QRectF(0, 0, 640, 1136), Qt::white);
    stage->root()->addChild(page);
    QStringList seen;
    // The name is captured by value because the handler runs after hear() has returned, while seen
    // is captured by reference so that the test can read what was collected.
    const auto hear = [&seen](const QString& what) { return [&seen, what] { seen << what; }; };
    // The shape is drawn from the element's own origin and then moved into place, so anything
    // added to the element later is positioned relative to its corner.
    const auto box = [page](const QString& name, const QRectF& rect) {
        auto* element = new DisplayObject(name);
        element->graphics().fillRect(QRectF(QPointF(0, 0), rect.size()), Qt::gray);
        element->setPos(rect.topLeft());
        page->addChild(element);
        return element;
    };

    QVERIFY(ScreenFrame::titleBar(page, "Başlık", hear("back")));
    DisplayObject* parola = box("parola_bg", QRectF(20, 200, 600, 100));
    parola->onTapAt([&seen](const QPointF& where) { seen << QStringLiteral("parola_bg at %1").arg(where.x()); });
    auto* forgot = new TextLabel("forgot_txt");
    forgot->setText("Unuttunuz mu?");
    forgot->setBoxWidth(180);
    forgot->setPos(300, 220);
    // Without this the label would catch taps meant for the box beneath it, as it is added later
    // and lies on top.
    forgot->setTapEnabled(false);
    page->addChild(forgot);
    box("showPassIcon", QRectF(540, 220, 60, 60))->onTap(hear("showPassIcon"));
    DisplayObject* hidden = box("hidden_btn", QRectF(200, 210, 80, 80));
    hidden->onTap(hear("hidden_btn"));
    hidden->setVisible(false);
    ScreenFrame::button(page, "giris_btn", QRectF(20, 400, 600, 90), Qt::blue, "Giriş Yapın", 28)
        ->onTap(hear("giris_btn"));
    DisplayObject* row = box("row_mc", QRectF(0, 600, 640, 120));
    row->onTap(hear("row_mc"));
    auto* sil = new DisplayObject("sil_btn");
    sil->graphics().fillRect(QRectF(500, 20, 100, 80), Qt::red);
    sil->onTap(hear("sil_btn"));
    row->addChild(sil);

    Tap::at(at);
    // Comparing the whole list also catches a second handler running for the same tap.
    QCOMPARE(seen, heard);
}

void TestKitControls::tapBindingFollowsItsElement()
{
    makeStage(QSize(640, 1136), 1);
    auto* page = new DisplayObject("page");
    stage->root()->addChild(page);
    // Without a back handler titleBar returns null and creates no back_btn, so a page that cannot
    // go back has no tap target for it.
    QVERIFY(!ScreenFrame::titleBar(page, "Başlık"));
    QVERIFY(!page->findByName("back_btn"));
    DisplayObject* button = ScreenFrame::button(page, "gonder_btn", QRectF(0, 0, 200, 90), Qt::blue, "Gönder", 28);
    QStringList seen;
    button->onTap([&seen] { seen << "first"; });
    // An element holds one binding: binding again replaces the first handler instead of adding to
    // it.
    button->onTap([&seen] { seen << "second"; });
    Tap::on("gonder_btn");
    QCOMPARE(seen, QStringList{"second"});

    button->setVisible(false);
    Tap::at(QPointF(100, 45));
    // Hiding suspends the binding without removing it. Of the two identical taps only the one made
    // while the button is visible adds an entry.
    button->setVisible(true);
    Tap::at(QPointF(100, 45));
    QCOMPARE(seen, (QStringList{"second", "second"}));

    // A press that the finger takes off elsewhere is no tap.
    Tap::drag(QPointF(100, 45), QPointF(100, 400));
    // An empty handler removes the binding. The comparison below covers both the drag and this
    // tap, as neither may add a third entry.
    button->onTap({});
    Tap::on("gonder_btn");
    QCOMPARE(seen, (QStringList{"second", "second"}));
}

// Supplies a main that runs the private slots as tests. The moc output is included after it
// because a Q_OBJECT class defined in a .cpp file needs its generated code in the same file.
QTEST_MAIN(TestKitControls)
#include "test_kit_controls.moc"
