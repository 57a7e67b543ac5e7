#pragma once
#include "screens/FetchedListScreen.h"

class AnketList;

// The survey list "Anketler": fetched again at every opening, one row per open survey, and the
// surveys tile's badge kept equal to their number. A tapped survey opens its pages in place of
// the list. The argument the shell passes from the home grid or from the closed survey pages
// changes nothing: every opening fetches.
class Anket : public FetchedListScreen {
    Q_OBJECT
public:
    static inline const QString TITLE = QStringLiteral("Anketler");
    static inline const QString EMPTY_TEXT = QStringLiteral("Henüz bir anket oluşturulmadı.");

    Anket();
    ~Anket() override;

    AnketList* anketList() const;

protected:
    PhpData::Pairs request() const override;
    bool readReply(const QString& reply) override;
    void showRows() override;
};
