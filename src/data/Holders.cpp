#include "data/Holders.h"
#include "settings/AppScene.h"
#include "settings/GeneralSettings.h"
#include "utils/AppSharedObject.h"

QList<void (*)()>& Holders::resets()
{
    // Built at its first use, so that registrations from any file's static objects find it.
    static QList<void (*)()> all;
    return all;
}

Holders::Registration::Registration(void (*reset)()) { resets().append(reset); }

void Holders::resetAll()
{
    // The settings and the stores below the data holders, then the holders, whose resets are
    // independent of one another, in whatever order their files registered them.
    GeneralSettings::reset();
    AppScene::reset();
    AppSharedObject::reset();
    for (void (*reset)() : std::as_const(resets()))
        reset();
}
