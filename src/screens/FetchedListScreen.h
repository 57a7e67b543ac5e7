#pragma once
#include "net/service/PhpData.h"
#include "screens/ServiceScreen.h"

class EmptyState;
class ListView;
class Spinner;

// What the reference screens that fetch their list share: the white screen with its title bar,
// its own spinner (never the wait overlay) and empty state, and one way of fetching.
//
// An opening fetches while the holder's reload flag is set. The spinner turns until the reply;
// a reply replaces the holder's list and either rebuilds the rows or, with no records, removes
// any earlier rows and shows the empty-state text; either way the flag is cleared. A transport
// failure stops the spinner and shows the connection message, and the flag stays set, so the
// next opening fetches again. Every reply that arrives is applied, also to a hidden screen and
// also when a second opening sent a second request.
class FetchedListScreen : public ServiceScreen {
    Q_OBJECT
public:
    void initialize() override;
    ListView* listView() const { return m_list; }

    Spinner* load_mc = nullptr;
    EmptyState* empty_mc = nullptr;

protected:
    // The screen owns the list view from here on, also when it never reaches the stage.
    FetchedListScreen(const QString& name, const QString& title, const QString& emptyText, ListView* list);

    // Builds the frame around the list view; subclasses add their own parts after.
    void addedToStage() override;

    virtual PhpData::Pairs request() const = 0;
    virtual bool& refreshFlag() = 0;
    // Replaces the holder's list with the reply's records; true when there is at least one.
    virtual bool readReply(const QString& reply) = 0;
    // Builds the rows of the holder's list and shows them.
    virtual void showRows() = 0;

    void fetch();

private:
    ListView* m_list;
    QString m_title;
    QString m_emptyText;
};
