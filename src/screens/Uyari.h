#pragma once
#include "screens/FetchedListScreen.h"

class UyariList;

// The certificate warnings: one card for the SİM certificate and one for the İTB certificate, as
// this screen reads the "simitb" reply, the SİM card with a blinking alert in its last 29 days.
// Every opening empties the cards and asks again; until the reply comes the body stays empty,
// with no spinner.
class Uyari : public FetchedListScreen {
    Q_OBJECT
public:
    Uyari();
    ~Uyari() override;

    void initialize() override;

    static inline const QString NOT_FOUND = QStringLiteral("SİM ve İTB kaydınız bulunamadı");
    static inline const QString EMPTY_TEXT = NOT_FOUND + QStringLiteral("\n\n");

    UyariList* list() const;
    EmptyState* emptyState() const { return empty_mc; }

protected:
    PhpData::Pairs request() const override;
    bool isRefusal(const QString& reply) const override;
    void tellRefused() override;
    bool readReply(const QString& reply) override;
    void showRows() override;
    void stopWaiting() override;
};
