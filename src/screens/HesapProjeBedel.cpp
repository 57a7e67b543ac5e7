#include "screens/HesapProjeBedel.h"

HesapProjeBedel::HesapProjeBedel() : HesapSayfa(QStringLiteral("HesapProjeBedel")) {}

void HesapProjeBedel::drawGame() {}

void HesapProjeBedel::touchBegan(const QString&) {}

void HesapProjeBedel::initialize()
{
    setInputsVisible(true);
    setVisible(true);
}

void HesapProjeBedel::disposeTemporarily()
{
    closeNativePicker();
    HesapSayfa::disposeTemporarily();
}

void HesapProjeBedel::showText(bool visible) { setInputsVisible(visible); }
