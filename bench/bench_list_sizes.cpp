// Lists at any size, at 1080 by 1920: every kind of list (plain rows, notices, conversations, a
// thread's bubbles, forum topics and a topic's answers, legislation, job ads, course cards) with
// 100, 1,000, 10,000 and 100,000 records, their holders filled directly (a reply of that many
// would pass the reply limit):
//   BM_Lists_Open/<kind>/<n>          the list's build and first frame, as its screen opens it
//   BM_Lists_Frame/<kind>/<n>         one scroll frame from where it opened
//   BM_Lists_FrameAfterEnd/<kind>/<n> one scroll frame there after a jump to the far end and back
//   BM_Lists_Memory/<kind>/<n>        the heap the list holds beyond its records, per record
// with the floors of each kind, the same rows made and painted straight with QPainter:
//   BM_Lists_OpenFloor/<kind>         the rows in view at the opening laid out and painted (100 records)
//   BM_Lists_FrameFloor/<kind>        one frame of the same scroll
// and BM_Lists_Huge/notices/200000: the notifications screen over 200,000 notices, opened, scrolled
// to the end and back and left: its resident peak, and the heap held after leaving it.
#include "BenchRecords.h"
#include "BenchStage.h"
#include "HeapMeter.h"
#include "KindFixture.h"
#include "ListKind.h"
#include "ListScroll.h"
#include "StraightList.h"
#include "component/ScrollList/ListView.h"
#include "data/Bildirim_db.h"
#include "screens/Bildirim.h"
#include <benchmark/benchmark.h>
#include <algorithm>

namespace {
constexpr int SIZES[] = {100, 1000, 10000, 100000};
constexpr int OPEN_FLOOR_RECORDS = 100;
constexpr int FRAME_FLOOR_RECORDS = 1000;
constexpr int HUGE_LIST = 200000;
constexpr double MB = 1024.0 * 1024.0;

// Each frame measured must be one the view painted: a frame that paints nothing measures nothing.
// (A list that makes the view paint twice a frame pays for both.)
void checkPaints(benchmark::State& state, const KindFixture& fixture, int paintsBefore)
{
    const auto frames = std::max<benchmark::IterationCount>(1, state.iterations());
    const double perFrame = double(fixture.paints() - paintsBefore) / double(frames);
    state.counters["paints_per_frame"] = perFrame;
    if (perFrame < 0.99)
        state.SkipWithError("the view did not paint at every frame");
}

void BM_Lists_Open(benchmark::State& state, const ListKind* kind, int records)
{
    KindFixture fixture(*kind);
    kind->fill(records);
    const int paints = fixture.paints();
    for (auto _ : state)
        fixture.open();
    checkPaints(state, fixture, paints);
    state.counters["records"] = records;
    // The rows a build makes: every record's, or those near the view.
    state.counters["rows_built"] = fixture.list->list_mc->numChildren();
    // A list that left its rows to a later turn would have been timed for an empty frame.
    if (!fixture.showsAnything())
        state.SkipWithError("the first frame showed no rows");
}

void frames(benchmark::State& state, KindFixture& fixture, ListScroll& scroll)
{
    const int paints = fixture.paints();
    for (auto _ : state) {
        scroll.next();
        fixture.show();
    }
    checkPaints(state, fixture, paints);
    state.counters["rows_built"] = fixture.list->list_mc->numChildren();
}

void BM_Lists_Frame(benchmark::State& state, const ListKind* kind, int records)
{
    KindFixture fixture(*kind);
    kind->fill(records);
    fixture.open();
    ListScroll scroll(fixture.list);
    frames(state, fixture, scroll);
    state.counters["records"] = records;
}

void BM_Lists_FrameAfterEnd(benchmark::State& state, const ListKind* kind, int records)
{
    KindFixture fixture(*kind);
    kind->fill(records);
    fixture.open();
    ListScroll scroll(fixture.list);
    scroll.toFarEnd([&] { fixture.show(); });
    scroll.back([&] { fixture.show(); });
    frames(state, fixture, scroll);
    state.counters["records"] = records;
}

// The heap held beyond the records' own texts, in bytes per record: read once the list has been
// opened, and again once it has been at its far end and back (the figure). Whatever a first use
// builds once for the whole run (fonts and glyphs, icons drawn, measuring labels) is built before
// the count starts, by a list of the same kind opened, scrolled and emptied.
void BM_Lists_Memory(benchmark::State& state, const ListKind* kind, int records)
{
    KindFixture fixture(*kind);
    const auto lookThrough = [&] {
        fixture.open();
        ListScroll scroll(fixture.list);
        scroll.toFarEnd([&] { fixture.show(); });
        scroll.back([&] { fixture.show(); });
    };
    kind->fill(std::min(records, 1000));
    lookThrough();
    kind->fill(0);
    fixture.open();
    fixture.settle();
    double open = 0, after = 0, own = 0;
    for (auto _ : state) {
        const qint64 base = HeapMeter::inUse();
        kind->fill(records);
        const qint64 texts = HeapMeter::inUse() - base;
        fixture.open();
        fixture.settle();
        open = double(HeapMeter::inUse() - base - texts);
        ListScroll scroll(fixture.list);
        scroll.toFarEnd([&] { fixture.show(); });
        scroll.back([&] { fixture.show(); });
        fixture.settle();
        after = double(HeapMeter::inUse() - base - texts);
        own = double(texts);
    }
    state.counters["records"] = records;
    state.counters["bytes_per_record"] = after / records;
    state.counters["bytes_per_record_open"] = open / records;
    state.counters["text_bytes_per_record"] = own / records;
}

void BM_Lists_OpenFloor(benchmark::State& state, const ListKind* kind)
{
    KindFixture fixture(*kind);   // the same records at the same scale
    kind->fill(OPEN_FLOOR_RECORDS);
    StraightList straight(kind->floor(OPEN_FLOOR_RECORDS));
    straight.open();   // the icons drawn once for the run, as the list's are
    for (auto _ : state)
        straight.open();
    state.counters["rows_in_view"] = straight.rowsInView();
}

void BM_Lists_FrameFloor(benchmark::State& state, const ListKind* kind)
{
    KindFixture fixture(*kind);
    kind->fill(FRAME_FLOOR_RECORDS);
    StraightList straight(kind->floor(FRAME_FLOOR_RECORDS));
    straight.open();
    for (auto _ : state)
        straight.frame(ListScroll::STEP_PX);
    state.counters["rows_in_view"] = straight.rowsInView();
}

// The notifications screen as the member uses it: opened over the notices the holder has (its
// reload behind them fails quietly), looked through to the end and back, and left. The resident
// peak is the process's since just before the records were made; what the screen holds after
// leaving is the heap beyond the records' texts.
void BM_Lists_Huge(benchmark::State& state)
{
    BenchStage bench;
    auto* screen = new Bildirim();
    bench.stage->root()->addChild(screen);
    bench.settle();
    const auto show = [&] { bench.show(); };
    const auto use = [&] {
        Bildirim_db::list_refresh = false;   // the held list shows at once
        screen->initialize();
        show();
        ListScroll scroll(screen->listView());
        scroll.toFarEnd(show);
        scroll.back(show);
        screen->disposeTemporarily();
        show();
        bench.settle();
    };
    BenchRecords::notices(1000);
    use();
    BenchRecords::notices(0);
    use();
    double peak = 0, peakAbove = 0, held = 0, texts = 0;
    for (auto _ : state) {
        const qint64 base = HeapMeter::inUse();
        if (!HeapMeter::resetPeak()) {
            state.SkipWithError("the resident peak cannot be reset here");
            break;
        }
        const qint64 resident = HeapMeter::resident();
        BenchRecords::notices(HUGE_LIST);
        texts = double(HeapMeter::inUse() - base);
        use();
        peak = double(HeapMeter::residentPeak());
        peakAbove = peak - double(resident);
        held = double(HeapMeter::inUse() - base) - texts;
    }
    state.counters["records"] = HUGE_LIST;
    state.counters["peak_MB"] = peak / MB;
    state.counters["peak_above_start_MB"] = peakAbove / MB;
    state.counters["held_after_leaving_MB"] = held / MB;
    state.counters["text_MB"] = texts / MB;
    BenchRecords::notices(0);
    delete screen;
    bench.settle();
}

// The largest lists run fewer times: three repetitions whatever the run asks for.
benchmark::internal::Benchmark* sized(benchmark::internal::Benchmark* b, int records)
{
    b->UseRealTime()->Unit(benchmark::kMillisecond);
    if (records >= 100000)
        b->Repetitions(3);
    return b;
}

const bool registered = [] {
    // The tests' smoke run of every benchmark stops at 1,000 records: a list view that builds every
    // record's row takes minutes and gigabytes beyond that, and the paths are the same.
    const bool smoke = qEnvironmentVariableIsSet("ZUK_BENCH_SMOKE");
    if (!smoke)
        benchmark::RegisterBenchmark("BM_Lists_Huge/notices/200000", BM_Lists_Huge)
            ->Iterations(1)->Repetitions(1)->UseRealTime()->Unit(benchmark::kMillisecond);
    for (const ListKind& kind : ListKind::all()) {
        const std::string id = kind.id.toStdString();
        benchmark::RegisterBenchmark(("BM_Lists_OpenFloor/" + id).c_str(), BM_Lists_OpenFloor, &kind)
            ->UseRealTime()->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_Lists_FrameFloor/" + id).c_str(), BM_Lists_FrameFloor, &kind)
            ->UseRealTime()->Unit(benchmark::kMillisecond);
        for (int n : SIZES) {
            if (smoke && n > 1000)
                continue;
            const std::string suffix = "/" + id + "/" + std::to_string(n);
            sized(benchmark::RegisterBenchmark(("BM_Lists_Open" + suffix).c_str(), BM_Lists_Open, &kind, n), n);
            sized(benchmark::RegisterBenchmark(("BM_Lists_Frame" + suffix).c_str(), BM_Lists_Frame, &kind, n), n);
            sized(benchmark::RegisterBenchmark(("BM_Lists_FrameAfterEnd" + suffix).c_str(), BM_Lists_FrameAfterEnd,
                                               &kind, n), n);
            benchmark::RegisterBenchmark(("BM_Lists_Memory" + suffix).c_str(), BM_Lists_Memory, &kind, n)
                ->Iterations(1)->Repetitions(1)->UseRealTime()->Unit(benchmark::kMillisecond);
        }
    }
    return true;
}();
}  // namespace
