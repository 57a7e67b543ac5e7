// The app as a member starts it, with one difference: it ends itself right after the first frame
// of its view has been painted, which a member's app never does (it quits only through the quit
// question). Built for the cold-start benchmark only. The first frame must show the login screen
// (the benchmark gives it a fresh, empty plain store); any other screen fails the run.
#include "BuildSettings.h"
#include "FirstFrameProbe.h"
#include "Main.h"
#include "StartProject.h"
#include "platform/display/Stage.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/StartupWarmUp.h"
#include "objects/Screen.h"
#include <QApplication>
#include <QGraphicsView>
#include <memory>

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

    auto entry = std::make_unique<Main>();
    const StartProject* shell = entry->shell();
    new FirstFrameProbe(entry->stage()->view()->viewport(), [shell] {
        // Looked up among what is on the stage, so that the check builds nothing itself.
        const DisplayObject* login = shell->childByName(QStringLiteral("Login"));
        const DisplayObject* home = shell->childByName(QStringLiteral("AnaSayfa"));
        return login && login->isVisible() && (!home || !home->isVisible());
    });
    entry->stage()->show();
    const int status = QApplication::exec();
    entry.reset();
    return status;
}
