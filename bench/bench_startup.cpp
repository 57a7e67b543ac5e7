// The start of the whole process, with the real protected store (the keyring of the private
// session that scripts/bench runs in, see scripts/with-keyring, holding the member's password):
//
//   - the cold start: from the spawn of the process to its first painted frame, the app (opening
//     the login screen on a fresh plain store) against two bare windows: one painting a
//     rectangle, and one showing a line of text in the embedded face. Each reports its peak
//     resident memory, which is the peak-memory figure: for the app, the highest of its first
//     frame and of the protected store's answer, which may come after that frame.
//   - the start of a member already logged in: the stored identity makes the app open the home
//     page at once, and its start-up chain runs against the demo service, every answer held back
//     by the same delay; from the spawn to the end of the chain. Its floor is the text window's
//     cold start and the sum of the delays.
//
// A run in which the protected store failed (no keyring reachable) is not the start measured
// here, and is reported as an error rather than as a figure.
#include "BenchEnvironment.h"
#include "ChildProcess.h"
#include "ServiceThread.h"
#include "platform/Platform.h"
#include "platform/ProtectedStore.h"
#include "platform/qt/QtKeyValueStore.h"
#include "utils/AppSharedObject.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <optional>

namespace {
constexpr int REPLY_DELAY_MS = 20;
constexpr int CHAIN_REPLIES = 6;   // the first chain of a run asks for the contacts too
const QString DEMO_MEMBER = QStringLiteral("10000000146");
const QString DEMO_PASSWORD = QStringLiteral("demo1234");

// Puts the member's password into the protected store the app reads at its start, so that the
// read finds it (its longest way). Only inside the private keyring session of scripts/with-keyring:
// a developer's own keyring is never written. Returns why not, or an empty text.
QString storePassword()
{
    if (qEnvironmentVariable("ZUK_KEYRING_SESSION") != QLatin1String("ready"))
        return QStringLiteral("the start is measured with the real protected store: run it inside scripts/with-keyring "
                              "(scripts/bench does)");
    ProtectedStore* secrets = Platform::current().protectedStore;
    std::optional<bool> written;
    secrets->write(AppSharedObject::USER_PASS, DEMO_PASSWORD, [&written](bool ok) { written = ok; });
    QElapsedTimer guard;
    guard.start();
    while (!written && guard.elapsed() < 15000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    return written.value_or(false) ? QString() : QStringLiteral("the keyring of the session takes no password");
}

// One start of a child program; false (with the state's error set) when it went wrong.
bool runChild(benchmark::State& state, const char* program, const QStringList& environment, ChildProcess::Result* run)
{
    *run = ChildProcess::run(QString::fromLocal8Bit(program), environment);
    if (!run->ok) {
        state.SkipWithError(qPrintable(run->error));
        return false;
    }
    if (run->mark("nostore")) {
        state.SkipWithError("the protected store failed in the app: no keyring was reachable");
        return false;
    }
    return true;
}

// A fresh plain store each time; with an identity in it, when one is given.
QStringList childEnvironment(const QTemporaryDir& store, const QString& identity = QString())
{
    if (!identity.isEmpty())
        QtKeyValueStore(store.path()).setValue(AppSharedObject::USER_OBJECT_ID, identity);
    return {QStringLiteral("QT_QPA_PLATFORM=offscreen"), QStringLiteral("ZUK_STORE_DIR=") + store.path()};
}

void coldStart(benchmark::State& state, const char* program, bool app)
{
    if (app) {
        const QString why = storePassword();
        if (!why.isEmpty()) {
            state.SkipWithError(qPrintable(why));
            return;
        }
    }
    long peakKb = 0;
    for (auto _ : state) {
        // No stored identity, so the login screen opens.
        QTemporaryDir store(BenchEnvironment::scratch() + QStringLiteral("/store.XXXXXX"));
        ChildProcess::Result run;
        if (!runChild(state, program, childEnvironment(store), &run))
            break;
        // The app waits for the store's answer before it ends: that answer must come.
        if (app && !run.mark("stored")) {
            state.SkipWithError("the app ended before the protected store answered");
            break;
        }
        state.SetIterationTime(run.mark("frame")->atMs / 1000.0);
        peakKb = std::max(peakKb, run.peakResidentKb());
    }
    state.counters["peak_MB"] = double(peakKb) / 1024.0;
}

void BM_ColdStart(benchmark::State& state) { coldStart(state, ZUK_BENCH_FIRSTFRAME_APP, true); }
void BM_ColdStart_Floor(benchmark::State& state) { coldStart(state, ZUK_BENCH_BARE_WINDOW, false); }
void BM_ColdStart_TextFloor(benchmark::State& state) { coldStart(state, ZUK_BENCH_TEXT_WINDOW, false); }

void BM_StartToHome(benchmark::State& state)
{
    const QString why = storePassword();
    if (!why.isEmpty()) {
        state.SkipWithError(qPrintable(why));
        return;
    }
    ServiceThread service;
    QString error;
    const QString url = service.start(REPLY_DELAY_MS, &error);
    if (url.isEmpty()) {
        state.SkipWithError(qPrintable(error));
        return;
    }
    double frameMs = 0;
    long peakKb = 0;
    for (auto _ : state) {
        QTemporaryDir store(BenchEnvironment::scratch() + QStringLiteral("/store.XXXXXX"));
        QStringList environment = childEnvironment(store, DEMO_MEMBER);
        environment << QStringLiteral("ZUK_BENCH_SERVICE_URL=") + url;
        ChildProcess::Result run;
        if (!runChild(state, ZUK_BENCH_FIRSTFRAME_APP, environment, &run))
            break;
        if (!run.mark("home")) {
            state.SkipWithError("the home page's chain did not end");
            break;
        }
        state.SetIterationTime(run.mark("home")->atMs / 1000.0);
        frameMs = run.mark("frame")->atMs;
        peakKb = std::max(peakKb, run.peakResidentKb());
    }
    state.counters["delays_ms"] = double(CHAIN_REPLIES * REPLY_DELAY_MS);
    state.counters["frame_ms"] = frameMs;
    state.counters["peak_MB"] = double(peakKb) / 1024.0;
}
}  // namespace

BENCHMARK(BM_ColdStart)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ColdStart_Floor)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ColdStart_TextFloor)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartToHome)->UseManualTime()->Unit(benchmark::kMillisecond);
