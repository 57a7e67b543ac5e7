/*
 * Keeps the tick in check and mirrors it in the icon's frame; a state set before the icon exists
 * shows once the box is added to the stage.
 */
#include "objects/Checkbox.h"
#include "platform/display/Asset.h"
#include "settings/GeneralSettings.h"

Checkbox::Checkbox(const QString& name) : DisplayObject(name) {}

void Checkbox::addedToStage()
{
    check_mc = new Asset(QStringLiteral("check_mc"));
    check_mc->setScale(GeneralSettings::scaleFactor);
    addChild(check_mc);
    show();
}

void Checkbox::update(bool force)
{
    // Forcing leaves a ticked box ticked.
    check = !check || force;
    show();
}

void Checkbox::show()
{
    if (check_mc)
        check_mc->setFrame(check ? 2 : 1);
}

void Checkbox::initialize() { setVisible(true); }

void Checkbox::disposeTemporarily() { setVisible(false); }
