// The reference lists at 1080 by 1920: the job ads, the institutions, the legislation documents,
// the technical documents (their top level) and the videos, each built and painted with 100 and
// with 1,000 rows and scrolled by one frame with 1,000, and the calculator hub's eleven rows built
// and painted; all read against the list floors of bench_lists.cpp. The holders are filled
// directly, with texts of the lengths the service sends: many wider than their row, so that they
// wrap to two or three lines.
#include "BenchEnvironment.h"
#include "ListScroll.h"
#include "BenchRecords.h"
#include "Main.h"
#include "data/Holders.h"
#include "data/Ilan_db.h"
#include "data/Kurum_db.h"
#include "data/Mevzuat_db.h"
#include "data/Teknik_db.h"
#include "data/Videolar_db.h"
#include "platform/display/Stage.h"
#include "screens/AjandaList.h"
#include "screens/HesapMakinesiList.h"
#include "screens/IlanList.h"
#include "screens/KurumList.h"
#include "screens/MevzuatList.h"
#include "screens/VideolarList.h"
#include "settings/GeneralSettings.h"
#include <QApplication>
#include <QGraphicsView>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>

namespace {
constexpr int LONG_LIST = 1000;

void fillNothing(int) {}

// How each list is opened: the technical documents' at their top level.
void open(ListView* list) { list->initialize(); }
void open(AjandaList* list) { list->initialize(QString()); }

// One list view on a stage of its own, as its screen holds it, over the filled holder.
template <class List>
struct ReferenceFixture {
    ReferenceFixture(void (*fill)(int), int rows)
    {
        Holders::resetAll();
        GeneralSettings::scaleFactor = Main::scaleFor(BenchEnvironment::SCREEN);
        fill(rows);
        stage = std::make_unique<Stage>(BenchEnvironment::SCREEN);
        list = new List();
        stage->root()->addChild(list);
        stage->show();
        QApplication::processEvents();
    }
    void paint() { stage->view()->viewport()->repaint(); }

    std::unique_ptr<Stage> stage;
    List* list = nullptr;
};

template <class List>
void buildAndPaint(benchmark::State& state, void (*fill)(int))
{
    ReferenceFixture<List> fixture(fill, int(state.range(0)));
    for (auto _ : state) {
        open(fixture.list);
        fixture.paint();
    }
    state.counters["rows"] = double(fixture.list->list_mc->numChildren());
}

template <class List>
void scrollFrame(benchmark::State& state, void (*fill)(int))
{
    ReferenceFixture<List> fixture(fill, LONG_LIST);
    open(fixture.list);
    fixture.paint();
    ListScroll scroll(fixture.list);
    for (auto _ : state) {
        scroll.next();
        fixture.paint();
    }
}

void BM_IlanList_Build(benchmark::State& state) { buildAndPaint<IlanList>(state, BenchRecords::ads); }
void BM_IlanList_ScrollFrame(benchmark::State& state) { scrollFrame<IlanList>(state, BenchRecords::ads); }
void BM_KurumList_Build(benchmark::State& state) { buildAndPaint<KurumList>(state, BenchRecords::institutions); }
void BM_KurumList_ScrollFrame(benchmark::State& state) { scrollFrame<KurumList>(state, BenchRecords::institutions); }
void BM_MevzuatList_Build(benchmark::State& state) { buildAndPaint<MevzuatList>(state, BenchRecords::legislation); }
void BM_MevzuatList_ScrollFrame(benchmark::State& state) { scrollFrame<MevzuatList>(state, BenchRecords::legislation); }
void BM_AjandaList_Build(benchmark::State& state) { buildAndPaint<AjandaList>(state, BenchRecords::technicalTopLevel); }
void BM_AjandaList_ScrollFrame(benchmark::State& state) { scrollFrame<AjandaList>(state, BenchRecords::technicalTopLevel); }
void BM_VideolarList_Build(benchmark::State& state) { buildAndPaint<VideolarList>(state, BenchRecords::videos); }
void BM_VideolarList_ScrollFrame(benchmark::State& state) { scrollFrame<VideolarList>(state, BenchRecords::videos); }
// The calculator rows are the app's own eleven; the argument only names their number.
void BM_HesapMakinesiList_Build(benchmark::State& state) { buildAndPaint<HesapMakinesiList>(state, fillNothing); }
}  // namespace

BENCHMARK(BM_IlanList_Build)->Arg(100)->Arg(LONG_LIST)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IlanList_ScrollFrame)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KurumList_Build)->Arg(100)->Arg(LONG_LIST)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KurumList_ScrollFrame)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MevzuatList_Build)->Arg(100)->Arg(LONG_LIST)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MevzuatList_ScrollFrame)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AjandaList_Build)->Arg(100)->Arg(LONG_LIST)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AjandaList_ScrollFrame)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VideolarList_Build)->Arg(100)->Arg(LONG_LIST)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VideolarList_ScrollFrame)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HesapMakinesiList_Build)->Arg(11)->UseRealTime()->Unit(benchmark::kMillisecond);
