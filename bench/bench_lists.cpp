// Lists at 1080 by 1920: building and painting a list of 100 and of 1,000 rows with the kit's
// list-view pattern, and one scroll frame of the long list (the content moved by one frame of a
// quick throw and the view painted), each against doing the same straight with QPainter on an
// image: every row's title laid out at the row's width (what any list must do to know its rows),
// and the rows in view painted.
#include "BenchEnvironment.h"
#include "ListScroll.h"
#include "BenchList.h"
#include "BenchListClip.h"
#include "Main.h"
#include "data/Holders.h"
#include "platform/display/Stage.h"
#include "settings/FontSettings.h"
#include "settings/GeneralSettings.h"
#include <QApplication>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QTextLayout>
#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>

namespace {
// How far one frame of a quick throw (about 3,000 px/s at 120 Hz) moves the content.
constexpr qreal SCROLL_STEP_PX = ListScroll::STEP_PX;   // the floor scrolls as the list does
constexpr int LONG_LIST = 1000;

QStringList titles(int rows)
{
    QStringList list;
    for (int i = 0; i < rows; ++i)
        list.append(BenchList::sampleTitle(i));
    return list;
}

// The list view on a stage of its own, as a screen holds it.
struct ListFixture {
    explicit ListFixture(int rows)
    {
        Holders::resetAll();
        GeneralSettings::scaleFactor = Main::scaleFor(BenchEnvironment::SCREEN);
        stage = std::make_unique<Stage>(BenchEnvironment::SCREEN);
        list = new BenchList();
        stage->root()->addChild(list);
        list->records = titles(rows);
        stage->show();
        QApplication::processEvents();
    }
    // One frame as the screen shows it: the whole view painted into its backing store.
    void paint() { stage->view()->viewport()->repaint(); }

    std::unique_ptr<Stage> stage;
    BenchList* list = nullptr;
};

// The same rows done straight: laid out with QTextLayout, painted with QPainter onto an image.
class StraightRows {
public:
    explicit StraightRows(int rows)
        : m_titles(titles(rows)), m_s(Main::scaleFor(BenchEnvironment::SCREEN)),
          m_font(FontSettings::font(FontSettings::regularFont, (BenchListClip::TITLE_SIZE + FontSettings::LARGE_SIZE) * m_s)),
          m_left(BenchList::MARGIN * m_s), m_width(BenchEnvironment::SCREEN.width() - 2 * BenchList::MARGIN * m_s),
          m_pitch(BenchList::ROW_PITCH * m_s), m_top(100 * m_s),
          m_image(BenchEnvironment::SCREEN, QImage::Format_ARGB32_Premultiplied)
    {
    }

    // Every title laid out at the row's width; the number of lines, so nothing is skipped.
    int layOutAll() const
    {
        int lines = 0;
        for (const QString& title : m_titles) {
            QTextLayout layout(title, m_font);
            layout.beginLayout();
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(m_width);
                ++lines;
            }
            layout.endLayout();
        }
        return lines;
    }

    // The frame with the content scrolled up by offset: the rows in view under the title bar.
    void paintFrame(qreal offset)
    {
        QPainter p(&m_image);
        p.fillRect(m_image.rect(), Qt::white);
        const QRectF visible(0, m_top, m_image.width(), m_image.height() - m_top);
        p.setClipRect(visible);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setRenderHint(QPainter::TextAntialiasing, true);
        p.setFont(m_font);
        p.setPen(QColor::fromRgb(BenchListClip::TITLE_COLOUR));
        const qreal rowsTop = m_top - offset + BenchList::MARGIN * m_s;
        const int first = std::max(0, int((visible.top() - rowsTop) / m_pitch));
        for (int i = first; i < m_titles.size(); ++i) {
            const qreal y = rowsTop + i * m_pitch;
            if (y > visible.bottom())
                break;
            p.fillRect(QRectF(m_left, y, m_width, m_pitch), Qt::white);
            p.fillRect(QRectF(m_left, y + m_pitch - 1, m_width, 1), QColor::fromRgb(BenchListClip::SEPARATOR_COLOUR));
            p.drawText(QRectF(m_left, y + 20 * m_s, m_width, m_pitch), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                       m_titles.at(i));
        }
    }

    // How far the content can scroll: its rows, the margin above and 40 below, less the view.
    qreal overlap() const
    {
        return BenchList::MARGIN * m_s + m_titles.size() * m_pitch + 40 * m_s - (m_image.height() - m_top);
    }

private:
    QStringList m_titles;
    qreal m_s;
    QFont m_font;
    qreal m_left;
    qreal m_width;
    qreal m_pitch;
    qreal m_top;
    QImage m_image;
};

void BM_List_Build(benchmark::State& state)
{
    ListFixture fixture(int(state.range(0)));
    for (auto _ : state) {
        fixture.list->initialize();
        fixture.paint();
    }
    state.counters["rows"] = double(state.range(0));
}

void BM_List_Build_Floor(benchmark::State& state)
{
    StraightRows straight(int(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(straight.layOutAll());
        straight.paintFrame(0);
    }
    state.counters["rows"] = double(state.range(0));
}

void BM_List_ScrollFrame(benchmark::State& state)
{
    ListFixture fixture(LONG_LIST);
    fixture.list->initialize();
    fixture.paint();
    ListScroll scroll(fixture.list);
    for (auto _ : state) {
        scroll.next();
        fixture.paint();
    }
}

void BM_List_ScrollFrame_Floor(benchmark::State& state)
{
    StraightRows straight(LONG_LIST);
    const qreal overlap = straight.overlap();
    qreal offset = 0;
    for (auto _ : state) {
        offset = std::fmod(offset + SCROLL_STEP_PX, overlap);
        straight.paintFrame(offset);
    }
}
}  // namespace

BENCHMARK(BM_List_Build)->Arg(100)->Arg(LONG_LIST)->UseRealTime()->Unit(benchmark::kMillisecond);
// Eleven rows: the floor of the calculator hub's list (bench_reference.cpp).
BENCHMARK(BM_List_Build_Floor)->Arg(11)->Arg(100)->Arg(LONG_LIST)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_List_ScrollFrame)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_List_ScrollFrame_Floor)->UseRealTime()->Unit(benchmark::kMillisecond);
