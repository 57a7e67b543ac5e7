#pragma once
#include "component/ScrollList/ListView.h"

// The certificate cards of Uyari_db, stacked under the title bar with equal margins, rebuilt on
// every initialize (each card's alert blinks afresh). It always scrolls. Cards take no taps.
class UyariList : public ListView {
    Q_OBJECT
public:
    UyariList();

    static constexpr int MARGIN = 20;   // design pixels

protected:
    void listLoader() override;
    void clickBtn(DisplayObject*, const QString&) override {}
};
