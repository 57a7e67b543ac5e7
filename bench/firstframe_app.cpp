// The app as a member starts it, with one difference: it ends itself once what the benchmark
// measures is done, which a member's app never does (it quits only through the quit question).
// Built for the start-up benchmarks only. It writes a line at each mark (FirstFrameProbe):
//
//   frame <kB>    its first frame has been painted;
//   home <kB>     the home page's start-up chain has ended (only with a service, below);
//   stored <kB>   the protected store has answered the start's read of the password, or
//   nostore <kB>  the protected store failed it (no keyring reachable): the start was not one
//                 with the real store.
//
// It ends after the last of them. Without ZUK_BENCH_SERVICE_URL it is the cold start: the first
// frame must show the login screen (the benchmark gives it a fresh, empty plain store). With it,
// the member is already logged in (the benchmark stores the identity): the first frame must show
// the home page, whose chain then runs against that service. Any other screen fails the run.
#include "BuildSettings.h"
#include "FirstFrameProbe.h"
#include "Main.h"
#include "StartProject.h"
#include "data/User_db.h"
#include "platform/display/Stage.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/StartupWarmUp.h"
#include "objects/Screen.h"
#include "settings/GeneralSettings.h"
#include "utils/AppSharedObject.h"
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QGraphicsView>
#include <memory>

namespace {
// Once the store has answered: its mark, then the end.
void markStoreAndQuit()
{
    AppSharedObject::afterPasswordRead(nullptr, [] {
        const bool failed = AppSharedObject::passwordRead() == AppSharedObject::PasswordRead::Failed;
        FirstFrameProbe::mark(failed ? "nostore" : "stored");
        QApplication::quit();
    });
}

bool shows(const StartProject* shell, const QString& name)
{
    // Looked up among what is on the stage, so that the check builds nothing itself.
    const DisplayObject* screen = shell->childByName(name);
    return screen && screen->isVisible();
}
}  // namespace

int main(int argc, char** argv)
{
    // The same start as the app's own main: the warm-up first, no platform scaling, the desktop's
    // platform services for a screen of the design size.
    StartupWarmUp::begin();
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zuk-veskar"));
    QApplication::setApplicationVersion(QStringLiteral(ZUK_APP_VERSION));

    QtPlatform::install(QSize(Main::DESIGN_WIDTH, Main::DESIGN_HEIGHT));
    const QString service = qEnvironmentVariable("ZUK_BENCH_SERVICE_URL");
    const bool toHome = !service.isEmpty();
    if (toHome)
        GeneralSettings::DOMAIN = service;

    auto entry = std::make_unique<Main>();
    const StartProject* shell = entry->shell();
    const auto rightScreen = [shell, toHome] {
        return toHome ? shows(shell, QStringLiteral("AnaSayfa")) && !shows(shell, QStringLiteral("Login"))
                      : shows(shell, QStringLiteral("Login")) && !shows(shell, QStringLiteral("AnaSayfa"));
    };
    const auto afterFrame = [toHome] {
        if (!toHome) {
            markStoreAndQuit();
            return;
        }
        // The chain ends inside a reply's handler; looked at each time the event loop has nothing
        // left to do, its end is seen without polling.
        static bool ended = false;
        const auto check = [] {
            if (ended || !User_db::REGISTER)
                return;
            ended = true;
            FirstFrameProbe::mark("home");
            markStoreAndQuit();
        };
        QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, check);
        check();
    };
    new FirstFrameProbe(entry->stage()->view()->viewport(), rightScreen, afterFrame);
    entry->stage()->show();
    const int status = QApplication::exec();
    entry.reset();
    return status;
}
