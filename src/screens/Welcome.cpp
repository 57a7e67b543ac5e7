/*
 * Draws the splash once, when it reaches the stage: a white ground, the logo in the middle of the
 * screen and the loading text under it.
 */
#include "screens/Welcome.h"
#include "platform/display/Asset.h"
#include "platform/display/Stage.h"
#include "platform/display/TextLabel.h"
#include "settings/ColorSettings.h"
#include "settings/FontSettings.h"
#include "settings/GeneralSettings.h"
#include "utils/CreateTextField.h"

Welcome::Welcome() : Screen(QStringLiteral("Welcome")) {}

void Welcome::addedToStage()
{
    const qreal s = GeneralSettings::scaleFactor;
    const QSizeF screen = Stage::current()->size();
    graphics().fillRect(QRectF(QPointF(0, 0), screen), Qt::white);

    auto* logo = new Asset(QStringLiteral("logo_mc"), QStringLiteral("logo_mc"));
    // Scaled before it is placed, because the centring reads its width and height: a logo 200 wide
    // on a screen of 640 stands at x 220.
    logo->setScale(s);
    logo->setPos((screen.width() - logo->width()) / 2, (screen.height() - logo->height()) / 2);
    addChild(logo);

    auto* label = new TextLabel(QStringLiteral("load_txt"));
    // The label spans the whole screen width from x 0, so centred text lines up with the logo.
    CreateTextField::action(label, QStringLiteral("Yükleniyor.."), 40 * s, QStringLiteral("center"),
                            FontSettings::regularFont, screen.width(), 0, 0, logo->y() + logo->height() + 30 * s,
                            ColorSettings::logo_color);
    addChild(label);
    setTapChildren(false);
}

