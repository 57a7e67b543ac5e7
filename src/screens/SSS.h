#pragma once
#include "screens/FetchedListScreen.h"

class SSSList;

// The forum: the topics from the service, loaded on every opening, each opening its thread, and
// the button that starts a new topic in the compose form. The button shows only once a list
// reply has come: under the rows when there are topics, under the empty state otherwise.
class SSS : public FetchedListScreen {
    Q_OBJECT
public:
    SSS();
    ~SSS() override;

    void initialize() override;
    void disposeTemporarily() override;

    SSSList* list() const;
    Spinner* spinner() const { return load_mc; }
    EmptyState* emptyState() const { return empty_mc; }
    DisplayObject* yeni_btn = nullptr;

    static inline const QString EMPTY_TEXT = QStringLiteral("Mesaj Listesi Boş");

protected:
    void addedToStage() override;
    PhpData::Pairs request() const override;
    bool readReply(const QString& reply) override;
    void showRows() override;
    void showEmpty() override;
};
