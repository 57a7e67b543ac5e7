#pragma once
#include "screens/FetchedListScreen.h"

class MevzuatList;

// The legislation documents ("mevzuat"), fetched once per run; a row opens its document outside
// the app.
class Mevzuat : public FetchedListScreen {
    Q_OBJECT
public:
    Mevzuat();

    MevzuatList* const mevzuatList;

protected:
    PhpData::Pairs request() const override;
    bool readReply(const QString& reply) override;
    void showRows() override;
};
