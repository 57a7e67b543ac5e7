#pragma once
#include "screens/FetchedListScreen.h"

class AjandaList;

// The technical documents catalogue ("teknik", "Teknik Bilgiler"), fetched once per run, in two
// levels: the groups with the documents of no group, and one group's documents. Back inside a
// group returns to the top level first. The open level stays while the screen is hidden, and a
// reply that comes later rebuilds the level open then.
class Ajanda : public FetchedListScreen {
    Q_OBJECT
public:
    Ajanda();

    void backClick() override;

    AjandaList* const ajandaList;
    QString listType;   // the open group; empty at the top level

protected:
    PhpData::Pairs request() const override;
    bool readReply(const QString& reply) override;
    void showRows() override;

private:
    void listClick();
};
