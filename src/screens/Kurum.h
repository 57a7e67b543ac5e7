#pragma once
#include "screens/FetchedListScreen.h"

class KurumList;

// The partner institutions ("foundations"), fetched once per run; a row opens its detail above
// the list.
class Kurum : public FetchedListScreen {
    Q_OBJECT
public:
    Kurum();

    KurumList* const kurumList;

protected:
    PhpData::Pairs request() const override;
    bool readReply(const QString& reply) override;
    void showRows() override;
};
