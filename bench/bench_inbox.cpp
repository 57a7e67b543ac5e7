// The messages' lists at 1080 by 1920, against the floors of the list benchmarks (bench_lists.cpp):
// building and painting the conversation list of 100 and of 1,000 rows whose subjects are wider
// than their rows (so that every row cuts its subject), one scroll frame of the long list, and
// building and painting a thread of 1,000 bubbles.
#include "BenchEnvironment.h"
#include "BenchRecords.h"
#include "ListScroll.h"
#include "Main.h"
#include "data/Holders.h"
#include "data/Inbox_db.h"
#include "data/User_db.h"
#include "platform/display/Stage.h"
#include "screens/InboxList.h"
#include "screens/InboxReadList.h"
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
        Holders::resetAll();
        GeneralSettings::scaleFactor = Main::scaleFor(BenchEnvironment::SCREEN);
        User_db::IDENT_ID = BenchRecords::ME;
        User_db::NAME = BenchRecords::ME_NAME;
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

void BM_InboxList_Build(benchmark::State& state)
{
    Fixture<InboxList> fixture;
    BenchRecords::conversations(int(state.range(0)));
    for (auto _ : state) {
        fixture.list->initialize();
        fixture.paint();
    }
    state.counters["rows"] = double(state.range(0));
}

void BM_InboxList_ScrollFrame(benchmark::State& state)
{
    Fixture<InboxList> fixture;
    BenchRecords::conversations(LONG_LIST);
    fixture.list->initialize();
    fixture.paint();
    ListScroll scroll(fixture.list);
    for (auto _ : state) {
        scroll.next();
        fixture.paint();
    }
}

void BM_InboxReadList_Build(benchmark::State& state)
{
    Fixture<InboxReadList> fixture;
    fixture.list->setOtherName(QStringLiteral("Başkan"));
    BenchRecords::thread(int(state.range(0)));
    for (auto _ : state) {
        fixture.list->initialize();
        fixture.paint();
    }
    state.counters["bubbles"] = double(state.range(0));
}
}  // namespace

// Each Arg is a separate run that reads its row count through state.range(0). Real time makes the
// wall clock, not this thread's processor time, decide the number of rounds.
BENCHMARK(BM_InboxList_Build)->Arg(100)->Arg(LONG_LIST)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InboxList_ScrollFrame)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InboxReadList_Build)->Arg(LONG_LIST)->UseRealTime()->Unit(benchmark::kMillisecond);
