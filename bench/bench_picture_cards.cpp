// Picture cards at 1080 by 1920: building and painting 200 course cards with the kit's list view
// (their pictures answered from memory by the benchmarks' transport), against laying out and painting
// the same cards straight with QPainter; one scroll frame of that list while the pictures land;
// and the interface thread's share of landing one 1280 x 720 PNG, from its bytes to its fitted
// frame (the decoding and scaling run on a worker and are not the interface thread's time).
#include "BenchEnvironment.h"
#include "BenchPlatform.h"
#include "BenchRecords.h"
#include "ListScroll.h"
#include "Main.h"
#include "component/PictureArea/PictureArea.h"
#include "data/Holders.h"
#include "data/Kurs_db.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"
#include "screens/KursList.h"
#include "screens/list/PictureCard.h"
#include "settings/FontSettings.h"
#include "settings/GeneralSettings.h"
#include "utils/FormatUtil.h"
#include "utils/ImageLoader.h"
#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextLayout>
#include <QThread>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>

namespace {
constexpr int CARDS = 200;

QByteArray encoded(const QSize& size, const char* format)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, size.width(), size.height());
    g.setColorAt(0, QColor(0x1E, 0x5A, 0xA8));
    g.setColorAt(1, QColor(0x7F, 0xC4, 0xE8));
    p.fillRect(image.rect(), g);
    p.setBrush(QColor(255, 255, 255, 90));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(size.width() * 0.7, size.height() * 0.4), size.height() * 0.3, size.height() * 0.3);
    p.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

void fillCourses()
{
    Holders::resetAll();
    GeneralSettings::scaleFactor = Main::scaleFor(BenchEnvironment::SCREEN);
    BenchRecords::courses(CARDS);
}

// Lets the pictures already asked for land, outside the timed part.
void drain(const PictureTransport& transport)
{
    QElapsedTimer timer;
    timer.start();
    do {
        QApplication::processEvents();
        if (ImageLoader::decodesInFlight() > 0)
            QThread::usleep(200);
    } while ((ImageLoader::decodesInFlight() > 0 || transport.pending > 0) && timer.elapsed() < 30000);
}

struct CardsFixture {
    explicit CardsFixture(const QByteArray& picture)
    {
        fillCourses();
        platform.transport.body = picture;
        stage = std::make_unique<Stage>(BenchEnvironment::SCREEN);
        list = new KursList();
        stage->root()->addChild(list);
        stage->show();
        QApplication::processEvents();
    }
    void paint() { stage->view()->viewport()->repaint(); }

    BenchPlatform platform;
    std::unique_ptr<Stage> stage;
    KursList* list = nullptr;
};

// Objects deleted later are deleted only by an event loop the benchmark never enters: what the
// earlier benchmarks of the run left is let go first, or every turn of the loop here would sift
// through it.
void dropDeferredDeletes() { QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

void BM_Cards_Build(benchmark::State& state)
{
    CardsFixture fixture(encoded(QSize(320, 180), "JPEG"));
    for (auto _ : state) {
        fixture.list->initialize();
        fixture.paint();
        state.PauseTiming();
        drain(fixture.platform.transport);   // the pictures of this build land before the next one drops them
        state.ResumeTiming();
    }
    state.counters["cards"] = double(Kurs_db::list_ar.size());
}

// The same cards done straight: every card's texts laid out (the name and the place cut with
// "..." by the font's own eliding), the cards in view painted with their placeholder.
void BM_Cards_Build_Floor(benchmark::State& state)
{
    fillCourses();
    const qreal s = GeneralSettings::scaleFactor;
    const qreal w = BenchEnvironment::SCREEN.width() - 40 * s;
    const qreal p = w * 9 / 16;
    const qreal textWidth = w - 180 * s;
    const QFont nameFont = FontSettings::font(FontSettings::semiBoldFont, FontSettings::textSize(30));
    const QFont lineFont = FontSettings::font(FontSettings::regularFont, FontSettings::textSize(28));
    const QFont dayFont = FontSettings::font(FontSettings::semiBoldFont, FontSettings::textSize(44));
    const QFont monthFont = FontSettings::font(FontSettings::semiBoldFont, FontSettings::textSize(38));
    QSvgRenderer icon(QStringLiteral(":/assets/kursIcon.svg"));
    const QSizeF iconSize = icon.viewBoxF().size() * s;
    QImage image(BenchEnvironment::SCREEN, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        struct Card {
            QString day, month, name, place, third;
        };
        QList<Card> cards;
        cards.reserve(CARDS);
        const QFontMetricsF nameMetrics(nameFont);
        const QFontMetricsF lineMetrics(lineFont);
        for (const KursRecord& c : std::as_const(Kurs_db::list_ar)) {
            cards.append({Kurs_db::startDay(c.sbtarih), Kurs_db::startMonth(c.sbtarih),
                          nameMetrics.elidedText(c.name, Qt::ElideRight, textWidth),
                          lineMetrics.elidedText(c.yer, Qt::ElideRight, textWidth),
                          QStringLiteral("Kapasite ") + c.kapasite + QStringLiteral(" Kişi")});
            QTextLayout third(cards.last().third, lineFont);
            third.beginLayout();
            for (QTextLine line = third.createLine(); line.isValid(); line = third.createLine())
                line.setLineWidth(textWidth);
            third.endLayout();
        }
        QPainter g(&image);
        g.setRenderHint(QPainter::Antialiasing);
        g.setRenderHint(QPainter::TextAntialiasing);
        g.fillRect(image.rect(), QColor(0xDC, 0xDE, 0xE3));
        const qreal top = 100 * s;
        g.setClipRect(QRectF(0, top, image.width(), image.height() - top - 130 * s));
        qreal y = top + 20 * s;
        for (const Card& card : std::as_const(cards)) {
            if (y > image.height())
                break;
            const qreal h = p + 130 * s;
            g.fillRect(QRectF(20 * s, y, w, h), Qt::white);
            icon.render(&g, QRectF(20 * s + (w - iconSize.width()) / 2, y + (p - iconSize.height()) / 2,
                                   iconSize.width(), iconSize.height()));
            g.setFont(dayFont);
            g.setPen(Qt::black);
            g.drawText(QRectF(40 * s, y + p + 20 * s, 140 * s, 60 * s), Qt::AlignHCenter | Qt::AlignTop, card.day);
            g.setFont(monthFont);
            g.setPen(QColor(0xCC, 0, 0));
            g.drawText(QRectF(40 * s, y + p + 85 * s, 140 * s, 60 * s), Qt::AlignHCenter | Qt::AlignTop, card.month);
            g.setFont(nameFont);
            g.setPen(Qt::black);
            g.drawText(QPointF(190 * s, y + p + 50 * s), card.name);
            g.setFont(lineFont);
            g.setPen(QColor(0x78, 0x7E, 0x8B));
            g.drawText(QPointF(190 * s, y + p + 90 * s), card.place);
            g.drawText(QPointF(190 * s, y + p + 125 * s), card.third);
            g.fillRect(QRectF(20 * s, y + p - 1, w, 2), QColor(0xCC, 0xCC, 0xCC));
            y += h + 20 * s;
        }
        benchmark::DoNotOptimize(image.bits());
    }
    state.counters["cards"] = double(CARDS);
}

// The list is moved by one frame of a quick throw and painted, while the pictures of its cards
// come in one after another and are fitted on the frames they come on.
void BM_Cards_ScrollFrame(benchmark::State& state)
{
    dropDeferredDeletes();
    CardsFixture fixture(encoded(QSize(1280, 720), "JPEG"));
    fixture.platform.transport.spacingMs = 8;   // about two pictures a frame at 60 frames a second
    fixture.list->initialize();
    fixture.paint();
    ListScroll scroll(fixture.list);
    int rebuilds = 0;
    for (auto _ : state) {
        QApplication::processEvents();   // whatever pictures have been decoded meanwhile land
        fixture.platform.clock.frame();
        scroll.next();
        fixture.paint();
        // Once every picture has landed, a fresh build brings new ones to land.
        if (ImageLoader::decodesInFlight() == 0 && fixture.platform.transport.pending == 0) {
            state.PauseTiming();
            fixture.list->initialize();
            fixture.paint();
            dropDeferredDeletes();
            ++rebuilds;
            state.ResumeTiming();
        }
    }
    drain(fixture.platform.transport);
    state.counters["rebuilds"] = rebuilds;
}

// From a 1280 x 720 PNG's bytes to its fitted frame: the hand-over to the worker, the fitted
// picture taken back, the frame that fits it and the paint of its area. Only the interface thread's time is
// counted; the wait for the worker is not.
void BM_Picture_Land(benchmark::State& state)
{
    dropDeferredDeletes();
    BenchPlatform platform;
    GeneralSettings::scaleFactor = Main::scaleFor(BenchEnvironment::SCREEN);
    const QByteArray png = encoded(QSize(1280, 720), "PNG");
    Stage stage(BenchEnvironment::SCREEN);
    stage.show();
    QApplication::processEvents();
    const qreal w = PictureCard::cardWidth();
    const qreal p = PictureCard::pictureHeight();
    for (auto _ : state) {
        auto* area = new PictureArea(QSizeF(w, p), QStringLiteral("kursIcon"), QPointF(w / 2, p / 2),
                                     QRectF(1, 0, w, p - 1));
        stage.root()->addChild(area);
        platform.transport.body = png;
        QElapsedTimer ui;
        ui.start();
        area->load(QStringLiteral("http://bench.invalid/p.png"));
        while (platform.transport.pending > 0)
            QApplication::processEvents();   // the transport's answer: the bytes go to the worker
        qint64 uiNs = ui.nsecsElapsed();
        // Waiting for the worker is not the interface thread's time: only the turn of the event
        // loop that takes the fitted picture back is counted.
        while (!area->picture->width()) {
            QThread::usleep(100);
            ui.restart();
            QApplication::processEvents();
            if (area->picture->width() > 0)
                uiNs += ui.nsecsElapsed();
        }
        ui.restart();
        platform.clock.frame();   // fitted on the next frame
        // That frame repaints what changed: the picture's area.
        stage.view()->viewport()->repaint(QRectF(0, 0, w, p).toAlignedRect());
        uiNs += ui.nsecsElapsed();
        if (!area->fitted())
            state.SkipWithError("the picture did not land");
        state.SetIterationTime(double(uiNs) / 1e9);
        delete area;
        dropDeferredDeletes();
    }
}
}  // namespace

BENCHMARK(BM_Cards_Build)->Arg(CARDS)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Cards_Build_Floor)->Arg(CARDS)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Cards_ScrollFrame)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Picture_Land)->UseManualTime()->Unit(benchmark::kMillisecond);
