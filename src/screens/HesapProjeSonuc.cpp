#include "screens/HesapProjeSonuc.h"

HesapProjeSonuc::HesapProjeSonuc() : HesapSayfa(QStringLiteral("HesapProjeSonuc")) {}

void HesapProjeSonuc::drawGame() {}

void HesapProjeSonuc::touchBegan(const QString&) {}

void HesapProjeSonuc::initialize() { setVisible(true); }
