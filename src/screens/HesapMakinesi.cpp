/*
 * Builds the calculator pages once, hidden, and lets them take the list's place. A tap on the list
 * arrives as a data event; the handler reads the tapped row from Hesap_db, hides the list and
 * opens that row's page. Back chooses its step by which page is visible, so no separate state
 * records where the member is. The fee form and its result are the one pair shown together, the
 * form staying beneath.
 */
#include "screens/HesapMakinesi.h"
#include "data/Hesap_db.h"
#include "platform/display/DataEvent.h"
#include "platform/display/Stage.h"
#include "platform/display/TextLabel.h"
#include "screens/HesapAlan.h"
#include "screens/HesapGDT.h"
#include "screens/HesapMakinesiList.h"
#include "screens/HesapPKDA.h"
#include "screens/HesapProjeBedel.h"
#include "screens/HesapProjeSonuc.h"
#include "settings/GeneralSettings.h"
#include "utils/ScreenFrame.h"

HesapMakinesi::HesapMakinesi() : Screen(QStringLiteral("HesapMakinesi")) {}

void HesapMakinesi::addedToStage()
{
    const QSizeF size = Stage::current()->size();
    auto* background = new DisplayObject(QStringLiteral("bg"));
    background->graphics().fillRect(QRectF(QPointF(0, 0), size), Qt::white);
    addChild(background);

    list_mc = new HesapMakinesiList();
    addChild(list_mc);

    // Each page lies above the ones before it: the fee result covers the fee form.
    const auto add = [this](auto* page) {
        addChild(page);
        page->disposeTemporarily();
        return page;
    };
    gdt_mc = add(new HesapGDT());
    pkda_mc = add(new HesapPKDA());
    alan_mc = add(new HesapAlan());
    hacim_mc = add(new HesapAlan());
    uzun_mc = add(new HesapAlan());
    tekilYuk_mc = add(new HesapAlan());
    duzgunYayiliYuk = add(new HesapAlan());
    duzgunAlanYuk = add(new HesapAlan());
    gerilim_mc = add(new HesapAlan());
    moment_mc = add(new HesapAlan());
    proje_mc = add(new HesapProjeBedel());
    projeSonuc_mc = add(new HesapProjeSonuc());

    proje_mc->addEventListener(DataEvent::DATA, [this](Event&) { projeHandlerData(); });
    projeSonuc_mc->addEventListener(DataEvent::DATA, [this](Event&) { projeSonucHandlerData(); });
    list_mc->addEventListener(DataEvent::DATA, [this](Event&) { listClick(); });

    // The title bar over everything: the pages lie beneath it.
    ScreenFrame::titleBar(this, TITLE, [this] { backClick(); });
    // setTitle writes to this label, so the list can be shown only after the bar is built.
    title_mc = static_cast<TextLabel*>(childByName(QStringLiteral("title_txt")));
}

QList<Screen*> HesapMakinesi::pages() const
{
    return {gdt_mc,         pkda_mc,       alan_mc,    hacim_mc,  uzun_mc, tekilYuk_mc, duzgunYayiliYuk,
            duzgunAlanYuk, gerilim_mc, moment_mc, proje_mc, projeSonuc_mc};
}

QList<HesapAlan*> HesapMakinesi::converters() const
{
    // backClick goes through these to close them; a row finds its converter by the table in
    // listClick, not by this order.
    return {alan_mc, hacim_mc, uzun_mc, tekilYuk_mc, duzgunYayiliYuk, duzgunAlanYuk, gerilim_mc, moment_mc};
}

void HesapMakinesi::setTitle(const QString& title)
{
    title_mc->setText(title);
    // Centred by the height of the new text, hence after setText: a bar 100 high and a text 40
    // high give y = 30.
    title_mc->setY((ScreenFrame::TITLE_BAR_HEIGHT * GeneralSettings::scaleFactor - title_mc->textHeight()) / 2);
}

void HesapMakinesi::showList()
{
    setTitle(TITLE);
    list_mc->initialize();
}

void HesapMakinesi::initialize()
{
    showList();
    setVisible(true);
}

void HesapMakinesi::disposeTemporarily()
{
    for (Screen* page : pages())
        page->disposeTemporarily();
    setVisible(false);
}

void HesapMakinesi::listClick()
{
    // The event handler is given no row, so the index comes from the shared menu_selected; one
    // outside the menu leaves the list showing.
    const int row = Hesap_db::menu_selected;
    if (row < 0 || row >= Hesap_db::menu_ar.size())
        return;
    list_mc->disposeTemporarily();
    setTitle(Hesap_db::menu_ar.at(row).name);
    switch (row) {
    case 0: proje_mc->initialize(); return;
    case 1: gdt_mc->initialize(); return;
    case 2: pkda_mc->initialize(); return;
    default: break;
    }
    // The converters' rows, from the fourth on, with the key each page is opened with.
    const QList<QPair<HesapAlan*, QString>> converterRows = {
        {tekilYuk_mc, QStringLiteral("tekilYuk")},   {duzgunYayiliYuk, QStringLiteral("duzgunYayili")},
        {duzgunAlanYuk, QStringLiteral("duzgunAlan")}, {gerilim_mc, QStringLiteral("gerilim")},
        {moment_mc, QStringLiteral("moment")},         {alan_mc, QStringLiteral("alan")},
        {hacim_mc, QStringLiteral("hacim")},           {uzun_mc, QStringLiteral("uzun")},
    };
    // Rows 0 to 2 have returned above, so row 3 takes entry 0 and row 6 takes entry 3, gerilim_mc.
    // The table has to follow the menu's order and cover each of its further rows.
    const auto& [page, key] = converterRows.at(row - 3);
    page->initialize(key);
}

void HesapMakinesi::backClick()
{
    for (HesapAlan* converter : converters()) {
        if (converter->isVisible()) {
            for (HesapAlan* each : converters())
                each->disposeTemporarily();
            showList();
            return;
        }
    }
    // Asked before the form, which is still visible underneath: in the other order back would
    // close the form and leave the result standing.
    if (projeSonuc_mc->isVisible()) {
        projeSonuc_mc->disposeTemporarily();
        proje_mc->showText(true);
        return;
    }
    for (Screen* page : QList<Screen*>{proje_mc, gdt_mc, pkda_mc}) {
        if (page->isVisible()) {
            page->disposeTemporarily();
            showList();
            return;
        }
    }
    setTitle(TITLE);
    Screen::backClick();
}

void HesapMakinesi::projeHandlerData()
{
    // Only the form's inputs are hidden; its choices stay for the way back, and the title keeps
    // the row's name.
    proje_mc->showText(false);
    projeSonuc_mc->initialize();
}

void HesapMakinesi::projeSonucHandlerData()
{
    projeSonuc_mc->disposeTemporarily();
    // Brings the inputs back without initialize, which would reset the form's choices.
    proje_mc->showText(true);
}
