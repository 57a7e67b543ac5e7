#pragma once
#include "screens/HesapSayfa.h"

// The fee result page of the calculator hub, laid over the fee form. "Yeniden Hesapla" tells the
// hub with a DataEvent on itself (not bubbling), and the hub takes the page away again.
class HesapProjeSonuc : public HesapSayfa {
    Q_OBJECT
public:
    HesapProjeSonuc();

    // Shows the last computation's project fee.
    void initialize() override;

protected:
    void drawGame() override;
    void touchBegan(const QString& name) override;
};
