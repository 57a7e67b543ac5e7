#pragma once
#include "data/ProjeBedelHesabi.h"
#include "screens/HesapSayfa.h"
#include <QStringList>

class Asset;
class TextLabel;

// The project and site-supervision fee form, a page of the calculator hub under its title bar:
// the branch and its district, the building group and cost year, the structure and foundation,
// the repetition, the service sections and the building area. "Hesapla" checks them in order,
// asks the service for the fee rate PÜO ("getpuo"), computes both fees into Hesap_db and tells
// the hub, which lays the result page over the form.
class HesapProjeBedel : public HesapSayfa {
    Q_OBJECT
public:
    static inline const QString SECINIZ = QStringLiteral("Seçiniz");

    HesapProjeBedel();
    ~HesapProjeBedel() override;

    // Every opening starts afresh: nothing chosen, the year "2016", the area "0".
    void initialize() override;
    // Closes an open picker, hides the area input and the page.
    void disposeTemporarily() override;
    // The hub hides the area input while the result page covers the form, and brings it back.
    void showText(bool visible);

    // The form's state, as its boxes show it.
    int sube_num = -1;
    int ilce_num = -1;
    int yapiGrup_num = -1;
    int yapiYil_num = 0;
    int tasiyici_num = -1;
    int temel_num = -1;
    int projeYineleme_num = -1;
    double puo_num = 0;

    TextLabel* sube_txt = nullptr;
    TextLabel* ilce_txt = nullptr;
    TextLabel* yapiGrup_txt = nullptr;
    TextLabel* yapiYil_txt = nullptr;
    TextLabel* tasiyici_txt = nullptr;
    TextLabel* temel_txt = nullptr;
    TextLabel* projeYineleme_txt = nullptr;
    TextLabel* hizmet_txt = nullptr;
    NativeTextField* yapi_st = nullptr;

protected:
    // Builds the rows, each box bound to its picker where it is made.
    void drawGame() override;

private:
    // A selection row: a block named for its box, its value label named as the box with "_txt",
    // as high as two captions, with the down arrow at its right end unless the row places its own.
    Blok addRow(const QString& boxName, const QString& caption, qreal top, bool arrow = true);
    Asset* addArrow(qreal right, const DisplayObject* box);

    void ilceClick();
    void pickerList(const QString& title, const QStringList& options, int start, std::function<void(int index)> chosen);
    void pickInto(const QString& title, const QStringList& options, int& chosenNum, TextLabel* label);
    void subeChosen(int i);
    void yinelemeChosen(int i);
    void projeYenilemeInputText(const QString& text);
    void hizmetPicker();
    void pickerListShowControl(const QString& result);
    qreal rowGap() const;
    // The area box: its caption, the hidden value's line and 50 design pixels; its bar blue while
    // the member types in it.
    static qreal areaBoxHeight(qreal caption, qreal valueLine);
    void drawAreaBox(bool active);
    void yapiTextUpdate();
    void resetData();
    void hesapla();
    AfterReply phpSuccess(const QString& reply);
    ProjeBedelHesabi::Girdi girdi() const;

    Blok m_sube, m_ilce, m_yapiGrup, m_tasiyici, m_temel, m_projeYineleme, m_hizmet;
    Blok m_yapi;   // its value hidden: the native input stands where it would be
    TextLabel* m_yilTitle = nullptr;
    DisplayObject* m_hesaplaBtn = nullptr;
    qreal m_gap = 0;
    int m_pickerListener = -1;
};
