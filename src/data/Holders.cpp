/*
 * Puts the app's shared static state back to its start values by calling one reset() after
 * another. Each class keeps its own start values, and holders such as Inbox_db and Menu_db run the
 * same reset() when the program loads, so a later call here repeats that first setup.
 */
#include "data/Holders.h"
#include "data/Anket_db.h"
#include "data/Bildirim_db.h"
#include "data/Etkinlik_db.h"
#include "data/Hesap_db.h"
#include "data/Ilan_db.h"
#include "data/Inbox_db.h"
#include "data/Kurs_db.h"
#include "data/Kurum_db.h"
#include "data/Menu_db.h"
#include "data/Mevzuat_db.h"
#include "data/Tags_db.h"
#include "data/Teknik_db.h"
#include "data/User_db.h"
#include "data/Uyari_db.h"
#include "data/Videolar_db.h"
#include "settings/AppScene.h"
#include "settings/GeneralSettings.h"
#include "utils/AppSharedObject.h"

void Holders::resetAll()
{
    GeneralSettings::reset();
    AppScene::reset();
    AppSharedObject::reset();
    User_db::reset();
    Menu_db::reset();
    Tags_db::reset();
    Inbox_db::reset();
    Uyari_db::reset();
    Anket_db::reset();
    Kurs_db::reset();
    Etkinlik_db::reset();
    Bildirim_db::reset();
    Ilan_db::reset();
    Hesap_db::reset();
    Kurum_db::reset();
    Mevzuat_db::reset();
    Teknik_db::reset();
    Videolar_db::reset();
}
