// Cold start: from the spawn of the process to its first painted frame, the app (opening the
// login screen on a fresh store) against two bare windows: one painting a rectangle, and one
// showing a line of text in the embedded face. Each reports its peak resident memory at that
// frame, which is the peak-memory figure: every screen is built by then.
#include "BenchEnvironment.h"
#include "ChildProcess.h"
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
void coldStart(benchmark::State& state, const char* program)
{
    long peakKb = 0;
    for (auto _ : state) {
        // A fresh plain store each time: no stored identity, so the login screen opens.
        QTemporaryDir store(BenchEnvironment::scratch() + QStringLiteral("/store.XXXXXX"));
        const ChildProcess::Result run = ChildProcess::runToFirstFrame(
            QString::fromLocal8Bit(program),
            {QStringLiteral("QT_QPA_PLATFORM=offscreen"), QStringLiteral("ZUK_STORE_DIR=") + store.path()});
        if (!run.ok) {
            state.SkipWithError(qPrintable(run.error));
            break;
        }
        state.SetIterationTime(run.toFrameMs / 1000.0);
        peakKb = std::max(peakKb, run.peakResidentKb);
    }
    state.counters["peak_MB"] = double(peakKb) / 1024.0;
}

void BM_ColdStart(benchmark::State& state) { coldStart(state, ZUK_BENCH_FIRSTFRAME_APP); }
void BM_ColdStart_Floor(benchmark::State& state) { coldStart(state, ZUK_BENCH_BARE_WINDOW); }
void BM_ColdStart_TextFloor(benchmark::State& state) { coldStart(state, ZUK_BENCH_TEXT_WINDOW); }
}  // namespace

BENCHMARK(BM_ColdStart)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ColdStart_Floor)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ColdStart_TextFloor)->UseManualTime()->Unit(benchmark::kMillisecond);
