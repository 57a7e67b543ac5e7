#pragma once
#include "screens/FetchedListScreen.h"

class VideolarList;

// The chamber's videos ("videos"), fetched once per run; a row opens its video outside the app.
class Videolar : public FetchedListScreen {
    Q_OBJECT
public:
    Videolar();

    VideolarList* const videolarList;

protected:
    PhpData::Pairs request() const override;
    bool readReply(const QString& reply) override;
    void showRows() override;
};
