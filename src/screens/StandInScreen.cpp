#include "screens/StandInScreen.h"
#include "events/NavigationEvent.h"
#include "platform/display/Stage.h"
#include "platform/display/TextLabel.h"
#include "settings/ColorSettings.h"
#include "settings/FontSettings.h"
#include "utils/CreateTextField.h"

StandInScreen::StandInScreen(const QString& name, const QString& closeId) : DisplayObject(name), m_closeId(closeId) {}

void StandInScreen::addedToStage()
{
    const QSize screen = Stage::current() ? Stage::current()->size() : QSize(640, 1136);
    const qreal s = qMin(screen.width() / 640.0, screen.height() / 1136.0);
    graphics().fillRect(QRectF(0, 0, screen.width(), screen.height()), Qt::white);
    auto* bar = new DisplayObject(QStringLiteral("back_btn"));
    bar->graphics().fillRect(QRectF(0, 0, screen.width(), 100 * s), ColorSettings::navigation_bar_bg);
    addChild(bar);
    auto* title = new TextLabel();
    title->setTapEnabled(false);
    CreateTextField::action(title, name(), FontSettings::NAVIGATION_TEXT_SIZE * s, QStringLiteral("center"),
                            FontSettings::semiBoldFont, screen.width(), 0, 0, 0, ColorSettings::navigation_bar_text);
    title->setY((100 * s - title->textHeight()) / 2);
    addChild(title);
    addEventListener(QStringLiteral("click"), [this](Event& e) {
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
