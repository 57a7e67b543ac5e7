// The forum's lists at 1080 by 1920: the topic list built and painted with 100 and 1,000 topics
// (every other title wider than its row, so that the cut runs), one scroll frame of the long topic
// list, and the thread built and painted with 1,000 answers. Their floors are the list floors of
// bench_lists.cpp: the same number of rows laid out and painted straight with QPainter.
#include "BenchEnvironment.h"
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

QString topicTitle(int i)
{
    static const QStringList titles = {
        QStringLiteral("Şantiye şefliği belgesi yenileme süresi"),
        QStringLiteral("Yangın tesisatı projelerinde sprinkler hesabı için yerel yönetmelik ile ulusal standart"),
    };
    return QStringLiteral("%1. %2").arg(i + 1).arg(titles.at(i % titles.size()));
}

void fillTopics(int count)
{
    SSS_db::list_ar.clear();
    for (int i = 0; i < count; ++i)
        SSS_db::list_ar.append(SSSRecord{QString::number(i), QStringLiteral("22.12.2026 09:40"),
                                         QString::number(20000000000 + i), QStringLiteral("Ayşe Demir"), topicTitle(i),
                                         QStringLiteral("1")});
}

void fillThread(int answers)
{
    User_db::IDENT_ID = QStringLiteral("10000000146");
    SSS_db::read_ar.clear();
    SSS_db::read_ar.append(SSSReadRecord{QString(), QStringLiteral("2"), QStringLiteral("Ayşe Demir"),
                                         QStringLiteral("20.12.2026 14:05"), topicTitle(1),
                                         QStringLiteral("Onay aşamasında hangisi esas alınıyor?")});
    for (int i = 0; i < answers; ++i)
        SSS_db::read_ar.append(SSSReadRecord{QString::number(i), i % 3 == 0 ? QStringLiteral("10000000146") : QStringLiteral("3"),
                                             QStringLiteral("Zeynep Arslan"), QStringLiteral("21.12.2026 10:45"), QString(),
                                             i % 2 ? QStringLiteral("Onayda ulusal standart esas alınıyor; yerel değer ayrıca sağlanmalı.")
                                                   : QStringLiteral("Teşekkürler.")});
}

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
    fillTopics(int(state.range(0)));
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
    fillTopics(LONG_LIST);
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
    fillThread(int(state.range(0)));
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
