/*
 * Turns the device's report into the app's display set-up and starts the shell on it. The order in
 * the constructor matters: adding the shell to the stage runs its start-up at once, so the
 * platform record and scale factor must already be set.
 */
#include "Main.h"
#include "StartProject.h"
#include "platform/Platform.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Stage.h"
#include "settings/GeneralSettings.h"

Main::Main()
{
    const DeviceInfo* device = Platform::current().device;
    const QSize screen = device ? device->screenSize() : QSize(DESIGN_WIDTH, DESIGN_HEIGHT);

    // The stage is anchored at the top left and never scaled by the platform: every size the app
    // draws is already multiplied by the one scale factor.
    m_stage = std::make_unique<Stage>(screen);
    recordPlatform(device ? device->platformText() : QString());
    GeneralSettings::scaleFactor = scaleFor(screen);

    m_shell = new StartProject();
    m_stage->root()->addChild(m_shell);
}

Main::~Main() = default;

void Main::recordPlatform(const QString& platformText)
{
    GeneralSettings::IOS = platformText.contains(QLatin1String("iOS"));
    GeneralSettings::ANDROID = platformText.contains(QLatin1String("Android"));
    if (GeneralSettings::IOS)
        GeneralSettings::PLATFORM_ID = QStringLiteral("2");
    else if (GeneralSettings::ANDROID)
        GeneralSettings::PLATFORM_ID = QStringLiteral("1");
    else
        GeneralSettings::PLATFORM_ID = QStringLiteral("0");
    // Also true without a device, whose empty platform text matches neither name.
    GeneralSettings::LOCALE_TEST = GeneralSettings::PLATFORM_ID == QLatin1String("0");
}

double Main::scaleFor(const QSize& screen)
{
    const double w = qMin(screen.width(), screen.height());
    const double h = qMax(screen.width(), screen.height());
    // A 1536 by 2048 screen gives 2.4 by width and about 1.803 by height; the smaller is returned,
    // so the design's height still fits.
    const double byWidth = w / DESIGN_WIDTH;
    const double byHeight = h / DESIGN_HEIGHT;
    return byWidth > byHeight ? byHeight : byWidth;
}
