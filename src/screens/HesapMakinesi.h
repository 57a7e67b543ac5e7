#pragma once
#include "objects/Screen.h"
#include <QList>

class HesapAlan;
class HesapGDT;
class HesapMakinesiList;
class HesapPKDA;
class HesapProjeBedel;
class HesapProjeSonuc;
class TextLabel;

// The calculator hub: the list of the calculators under "Hesaplama Araçları", and every calculator
// page, made once with the hub and shown beneath its title bar, which then carries the row's name.
// Back steps from a page to the list, from the fee result to the fee form, and from the list out
// of the hub. The hub hands the fee form's result to the result page and back.
class HesapMakinesi : public Screen {
    Q_OBJECT
public:
    static inline const QString TITLE = QStringLiteral("Hesaplama Araçları");

    HesapMakinesi();

    // Shows the list from its top under the hub's title.
    void initialize() override;
    // Hides every page, with its native fields and any open picker, then the hub.
    void disposeTemporarily() override;
    void backClick() override;

    TextLabel* title_mc = nullptr;
    HesapMakinesiList* list_mc = nullptr;
    HesapGDT* gdt_mc = nullptr;
    HesapPKDA* pkda_mc = nullptr;
    HesapAlan* alan_mc = nullptr;
    HesapAlan* hacim_mc = nullptr;
    HesapAlan* uzun_mc = nullptr;
    HesapAlan* tekilYuk_mc = nullptr;
    HesapAlan* duzgunYayiliYuk = nullptr;
    HesapAlan* duzgunAlanYuk = nullptr;
    HesapAlan* gerilim_mc = nullptr;
    HesapAlan* moment_mc = nullptr;
    HesapProjeBedel* proje_mc = nullptr;
    HesapProjeSonuc* projeSonuc_mc = nullptr;

    // The twelve pages in the order they were made, which is also their stacking order.
    QList<Screen*> pages() const;
    // The converter pages, in the list's order of their quantities.
    QList<HesapAlan*> converters() const;

protected:
    void addedToStage() override;

private:
    void setTitle(const QString& title);
    void showList();
    void listClick();
    void projeHandlerData();
    void projeSonucHandlerData();
};
