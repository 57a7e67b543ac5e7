// The home page's start-up chain against the demo service on loopback, every answer held back
// by the same delay: from `initialize` of the home page to the end of the chain (the grid drawn
// the second time, REGISTER set). The chain is sequential, so the sum of the delays is its floor:
// six answers on the first chain of a run, five on later ones, which skip the contacts.
#include "Main.h"
#include "ServiceThread.h"
#include "StartProject.h"
#include "data/Holders.h"
#include "data/Inbox_db.h"
#include "data/User_db.h"
#include "platform/display/Stage.h"
#include "screens/AnaSayfa.h"
#include "settings/GeneralSettings.h"
#include "utils/AppSharedObject.h"
#include <QApplication>
#include <QElapsedTimer>
#include <memory>
#include <benchmark/benchmark.h>

namespace {
constexpr int REPLY_DELAY_MS = 20;
const QString DEMO_MEMBER = QStringLiteral("10000000146");

// Opens the home page with its profile marked for reloading and waits for the end of the chain.
bool runChain(AnaSayfa* home)
{
    User_db::profile_refresh = true;
    User_db::REGISTER = false;
    home->initialize();
    QElapsedTimer guard;
    guard.start();
    while (!User_db::REGISTER && guard.elapsed() < 10000)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return User_db::REGISTER;
}

void homeChain(benchmark::State& state, bool firstOfRun)
{
    Holders::resetAll();
    ServiceThread service;
    QString error;
    const QString url = service.start(REPLY_DELAY_MS, &error);
    if (url.isEmpty()) {
        state.SkipWithError(qPrintable(error));
        return;
    }

    // No stored identity, so the start opens the login screen and sends nothing.
    AppSharedObject::save(AppSharedObject::USER_OBJECT_ID, QStringLiteral("0"));
    GeneralSettings::DOMAIN = url;
    Main entry;
    entry.stage()->show();
    entry.shell()->appExit();   // the login screen that a fresh store opened goes
    auto* home = static_cast<AnaSayfa*>(entry.shell()->screen(QStringLiteral("AnaSayfa")));
    User_db::IDENT_ID = DEMO_MEMBER;
    // One chain first, as after a login: the contacts are there and the grid has been drawn.
    if (!runChain(home)) {
        state.SkipWithError("the first chain did not end within 10 s");
        return;
    }

    const int replies = firstOfRun ? 6 : 5;
    for (auto _ : state) {
        if (firstOfRun)
            Inbox_db::contactListService = false;
        if (!runChain(home)) {
            state.SkipWithError("the chain did not end within 10 s");
            break;
        }
    }
    state.counters["floor_ms"] = double(replies * REPLY_DELAY_MS);
    state.counters["replies"] = replies;
}

void BM_HomeChain_First(benchmark::State& state) { homeChain(state, true); }
void BM_HomeChain_Later(benchmark::State& state) { homeChain(state, false); }
}  // namespace

BENCHMARK(BM_HomeChain_First)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HomeChain_Later)->UseRealTime()->Unit(benchmark::kMillisecond);
