/*
 * Shows one fixed, centred text and reports the screen view each time initialize runs.
 */
#include "screens/Bakim.h"
#include "analytics/AnalyticsHelper.h"
#include "platform/display/Stage.h"
#include "platform/display/TextLabel.h"
#include "settings/FontSettings.h"
#include "settings/GeneralSettings.h"
#include "utils/CreateTextField.h"

Bakim::Bakim() : Screen(QStringLiteral("Bakim")) {}

void Bakim::addedToStage()
{
    const qreal s = GeneralSettings::scaleFactor;
    const QSizeF screen = Stage::current()->size();
    auto* label = new TextLabel(QStringLiteral("bakim_txt"));
    label->setTapEnabled(false);
    CreateTextField::action(label, MESSAGE, 40 * s, QStringLiteral("center"), FontSettings::semiBoldFont,
                            screen.width() - 60 * s, 0, 30 * s, 0, QColor(0x42, 0x42, 0x42));
    // Centring has to follow CreateTextField::action, because the text's height depends on the
    // wrapped message: on a screen 1600 high, a text 400 high gets y 600.
    label->setY(screen.height() / 2 - label->textHeight() / 2);
    addChild(label);
}

void Bakim::initialize()
{
    setVisible(true);
    AnalyticsHelper::trackScreenView(QStringLiteral("Bakim"));
}

