// A text of 10 MB, one word or words with spaces, where a member reads it at 640 by 1136: an
// answer of the forum thread (wrapped in its bubble), a notice (wrapped in its row) and a forum
// topic's title (one line, cut to its row). Each iteration sets the text into its list, which is
// built afresh as its screen builds it, laid out and painted once.
#include "BenchEnvironment.h"
#include "Main.h"
#include "data/Bildirim_db.h"
#include "data/Holders.h"
#include "data/SSS_db.h"
#include "data/User_db.h"
#include "platform/display/Stage.h"
#include "screens/BildirimList.h"
#include "screens/SSSList.h"
#include "screens/SSSOkuList.h"
#include "settings/GeneralSettings.h"
#include <QApplication>
#include <QGraphicsView>
#include <benchmark/benchmark.h>
#include <memory>

namespace {
constexpr QSize SCREEN{640, 1136};
constexpr qsizetype TEN_MB = 10 * 1024 * 1024;

// Ten megabytes of letters; with spaces, words of seven letters. Each iteration takes the other
// of two such texts, so that none finds the lines of the one before.
const QString& longText(bool spaces, int iteration)
{
    static const auto make = [](bool withSpaces, int shift) {
        QString text(TEN_MB, Qt::Uninitialized);
        for (qsizetype i = 0; i < TEN_MB; ++i)
            text[i] = withSpaces && i % 8 == 7 ? QLatin1Char(' ') : QLatin1Char(char('a' + (i + shift) % 26));
        return text;
    };
    static const QString texts[2][2] = {{make(false, 0), make(false, 1)}, {make(true, 0), make(true, 1)}};
    return texts[spaces ? 1 : 0][iteration % 2];
}

// A list view of that kind on a stage of its own.
template <class List> struct Fixture {
    Fixture()
    {
        GeneralSettings::scaleFactor = Main::scaleFor(SCREEN);
        stage = std::make_unique<Stage>(SCREEN);
        list = new List();
        stage->root()->addChild(list);
        stage->show();
        QApplication::processEvents();
    }
    void buildAndPaint()
    {
        list->initialize();
        stage->view()->viewport()->repaint();
    }

    std::unique_ptr<Stage> stage;
    List* list = nullptr;
};

void BM_LongText_Answer(benchmark::State& state)
{
    Holders::resetAll();
    User_db::IDENT_ID = QStringLiteral("10000000146");
    Fixture<SSSOkuList> fixture;
    int iteration = 0;
    for (auto _ : state) {
        SSS_db::read_ar = {
            SSSReadRecord{QString(), QStringLiteral("2"), QStringLiteral("Ayşe Demir"), QStringLiteral("20.12.2026 14:05"),
                          QStringLiteral("Sprinkler hesabı"), QStringLiteral("Hangisi esas alınıyor?")},
            SSSReadRecord{QStringLiteral("2004"), QStringLiteral("3"), QStringLiteral("Zeynep Arslan"),
                          QStringLiteral("20.12.2026 15:40"), QString(), longText(state.range(0) != 0, iteration++)},
        };
        fixture.buildAndPaint();
    }
}

void BM_LongText_Notice(benchmark::State& state)
{
    Holders::resetAll();
    Fixture<BildirimList> fixture;
    int iteration = 0;
    for (auto _ : state) {
        BildirimRecord notice;
        notice.id = 3;
        notice.tarih = QStringLiteral("24.12.2026");
        notice.msg = longText(state.range(0) != 0, iteration++);
        Bildirim_db::list_ar = {notice};
        fixture.buildAndPaint();
    }
}

void BM_LongText_Title(benchmark::State& state)
{
    Holders::resetAll();
    Fixture<SSSList> fixture;
    int iteration = 0;
    for (auto _ : state) {
        SSS_db::list_ar = {SSSRecord{QStringLiteral("107"), QStringLiteral("20.12.2026"), QStringLiteral("20000000218"),
                                     QStringLiteral("Ayşe Demir"), longText(state.range(0) != 0, iteration++), QStringLiteral("0")}};
        fixture.buildAndPaint();
    }
}
}  // namespace

// Argument: 0 for one word, 1 for words with spaces.
BENCHMARK(BM_LongText_Answer)->ArgName("spaces")->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongText_Notice)->ArgName("spaces")->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongText_Title)->ArgName("spaces")->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);
