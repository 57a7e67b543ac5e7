// The forum's lists at 1080 by 1920: the topic list built and painted with 100 and 1,000 topics
// (every other title wider than its row, so that the cut runs), one scroll frame of the long topic
// list, and the thread built and painted with 1,000 answers. Their floors are the list floors of
// bench_lists.cpp: the same number of rows laid out and painted straight with QPainter.
#include "BenchEnvironment.h"
#include "BenchRecords.h"
#include "ListScroll.h"
#include "Main.h"
#include "data/Holders.h"
#include "data/SSS_db.h"
#include "data/User_db.h"
#include "platform/display/Stage.h"
#include "screens/SSSList.h"
#include "screens/SSSOkuList.h"
#include "settings/GeneralSettings.h"
#include <QApplication>
#include <QGraphicsView>
#include <benchmark/benchmark.h>
#include <memory>

namespace {
constexpr int LONG_LIST = 1000;

// A list view on a stage of its own, as its screen holds it.
template <class List> struct Fixture {
    Fixture()
    {
        GeneralSettings::scaleFactor = Main::scaleFor(BenchEnvironment::SCREEN);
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

void BM_SSSList_Build(benchmark::State& state)
{
    Holders::resetAll();
    BenchRecords::topics(int(state.range(0)));
    Fixture<SSSList> fixture;
    for (auto _ : state) {
        fixture.list->initialize();
        fixture.paint();
    }
    state.counters["rows"] = double(state.range(0));
}

void BM_SSSList_ScrollFrame(benchmark::State& state)
{
    Holders::resetAll();
    BenchRecords::topics(LONG_LIST);
    Fixture<SSSList> fixture;
    fixture.list->initialize();
    fixture.paint();
    ListScroll scroll(fixture.list);
    for (auto _ : state) {
        scroll.next();
        fixture.paint();
    }
}

void BM_SSSOkuList_Build(benchmark::State& state)
{
    Holders::resetAll();
    BenchRecords::answers(int(state.range(0)));
    Fixture<SSSOkuList> fixture;
    for (auto _ : state) {
        fixture.list->initialize();
        fixture.paint();
    }
    state.counters["rows"] = double(state.range(0));
}
}  // namespace

BENCHMARK(BM_SSSList_Build)->Arg(100)->Arg(LONG_LIST)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SSSList_ScrollFrame)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SSSOkuList_Build)->Arg(LONG_LIST)->UseRealTime()->Unit(benchmark::kMillisecond);
