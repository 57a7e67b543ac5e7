#pragma once
#include "screens/FetchedListScreen.h"

class BildirimList;

// The chamber's notifications: the notices the service holds for the member and the member's
// group, the new ones bold, each opening its link where it has one. Every opening asks the
// service again; while the list is marked for reloading the member sees the spinner and hears
// of a failure, otherwise the held list shows at once and is reloaded behind it.
class Bildirim : public FetchedListScreen {
    Q_OBJECT
public:
    Bildirim();
    ~Bildirim() override;

    static inline const QString EMPTY_TEXT = QStringLiteral("Henüz yeni bir bildirim yok.\n\n");

    BildirimList* list() const;
    Spinner* spinner() const { return load_mc; }
    EmptyState* emptyState() const { return empty_mc; }

protected:
    void drawTitleBarParts() override;
    PhpData::Pairs request() const override;
    bool readReply(const QString& reply) override;
    void showRows() override;
};
