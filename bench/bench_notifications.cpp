// The notifications' list at 1080 by 1920: building and painting it with 100 and with 1,000
// notices of varied length (one to four lines of text, some bold, some with a link), and one
// scroll frame of the long list, each read against the list floors of bench_lists.cpp.
#include "BenchEnvironment.h"
#include "ListScroll.h"
#include "BenchRecords.h"
#include "Main.h"
#include "data/Bildirim_db.h"
#include "data/Holders.h"
#include "platform/display/Stage.h"
#include "screens/BildirimList.h"
#include "settings/GeneralSettings.h"
#include <QApplication>
#include <QGraphicsView>
#include <benchmark/benchmark.h>
#include <memory>

namespace {
constexpr int LONG_LIST = 1000;

struct NoticesFixture {
    explicit NoticesFixture(int count)
    {
        Holders::resetAll();
        GeneralSettings::scaleFactor = Main::scaleFor(BenchEnvironment::SCREEN);
        BenchRecords::notices(count);
        stage = std::make_unique<Stage>(BenchEnvironment::SCREEN);
        list = new BildirimList();
        stage->root()->addChild(list);
        stage->show();
        QApplication::processEvents();
    }
    void paint() { stage->view()->viewport()->repaint(); }

    std::unique_ptr<Stage> stage;
    BildirimList* list = nullptr;
};

void BM_BildirimList_Build(benchmark::State& state)
{
    NoticesFixture fixture(int(state.range(0)));
    for (auto _ : state) {
        fixture.list->initialize();
        fixture.paint();
    }
    state.counters["rows"] = double(state.range(0));
}

void BM_BildirimList_ScrollFrame(benchmark::State& state)
{
    NoticesFixture fixture(LONG_LIST);
    fixture.list->initialize();
    fixture.paint();
    ListScroll scroll(fixture.list);
    for (auto _ : state) {
        scroll.next();
        fixture.paint();
    }
}
}  // namespace

BENCHMARK(BM_BildirimList_Build)->Arg(100)->Arg(LONG_LIST)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BildirimList_ScrollFrame)->UseRealTime()->Unit(benchmark::kMillisecond);
