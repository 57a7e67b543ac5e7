#include "screens/StandInScreen.h"
#include "platform/display/Stage.h"
#include "utils/ScreenFrame.h"

StandInScreen::StandInScreen(const QString& name) : Screen(name) {}

void StandInScreen::addedToStage()
{
    const QSize screen = Stage::current()->size();
    graphics().fillRect(QRectF(0, 0, screen.width(), screen.height()), Qt::white);
    // Every screen still standing in is reached from the home page and has its way back.
    ScreenFrame::titleBar(this, name());
    ScreenFrame::routeTaps(this, [this](const QString& name) {
        if (name == QLatin1String("back_btn"))
            backClick();
    });
}
