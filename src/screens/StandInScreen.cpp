#include "screens/StandInScreen.h"
#include "events/NavigationEvent.h"
#include "platform/display/PointerEvent.h"
#include "platform/display/Stage.h"
#include "utils/ScreenFrame.h"

StandInScreen::StandInScreen(const QString& name, const QString& closeId) : DisplayObject(name), m_closeId(closeId) {}

void StandInScreen::addedToStage()
{
    const QSize screen = Stage::current()->size();
    graphics().fillRect(QRectF(0, 0, screen.width(), screen.height()), Qt::white);
    // Every screen still standing in is reached from the home page and has its way back.
    ScreenFrame::titleBar(this, name());
    addEventListener(PointerEvent::CLICK, [this](Event& e) {
        if (auto* hit = dynamic_cast<DisplayObject*>(e.target()); hit && hit->name() == QLatin1String("back_btn"))
            backClick();
    });
}

void StandInScreen::initialize() { setVisible(true); }

void StandInScreen::initialize(const QString& argument)
{
    m_argument = argument;
    initialize();
}

void StandInScreen::disposeTemporarily() { setVisible(false); }

void StandInScreen::backClick()
{
    if (!m_closeId.isEmpty())
        NavigationEvent::send(this, m_closeId);
}
