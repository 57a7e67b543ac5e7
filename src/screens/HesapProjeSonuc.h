#pragma once
#include "objects/Screen.h"

class TextLabel;

// The fee result page, laid over the fee form under the hub's title bar: the project fee with its
// details and, on request, the site-supervision fee with its own. It shows what the computation
// left in Hesap_db and computes nothing itself. "Yeniden Hesapla" and the back key tell the hub,
// which takes the page away and brings the form back as it was.
class HesapProjeSonuc : public Screen {
    Q_OBJECT
public:
    HesapProjeSonuc();
    ~HesapProjeSonuc() override;

    // The project view; fenni: the full view with the site-supervision fee.
    void initialize() override { initialize(false); }
    void initialize(bool fenni);
    // Tells the hub (a data event with the empty text on the page itself, not bubbling).
    void backClick() override;

    TextLabel* proje_txt = nullptr;
    TextLabel* fenni_txt = nullptr;
    TextLabel* detay_txt = nullptr;
    DisplayObject* fenni_btn = nullptr;
    DisplayObject* cevir_btn = nullptr;

protected:
    void addedToStage() override;

private:
    struct Section {
        TextLabel* title = nullptr;
        TextLabel* value = nullptr;
        DisplayObject* box = nullptr;
    };
    Section addSection(const QString& name, const QString& title, qreal top);
    void drawDetailBox();

    Section m_proje, m_fenni, m_detay;
};
