#pragma once
#include "net/service/PhpData.h"
#include "net/service/RequestOwner.h"
#include "screens/ServiceScreen.h"

class EmptyState;
class ListView;
class Spinner;

// What the screens that fetch their list share: the white screen with its title bar, its own
// spinner (never the wait overlay) and empty state, and one way of fetching.
//
// A fetch hides the empty state and turns the spinner until the answer. A reply replaces the
// holder's list and either rebuilds the rows or, with no records, removes any earlier rows and
// shows the empty state; the reload flag, where there is one, is then cleared. A transport
// failure stops the spinner and shows the connection message, and the flag stays set, so the next
// opening fetches again. Which answers still act is the request owner's to say (RequestOwner):
// the login's are applied also to a hidden screen and also when a second opening sent a second
// request; this opening's are dropped once it has ended.
class FetchedListScreen : public ServiceScreen {
    Q_OBJECT
public:
    struct Options {
        // When an opening fetches.
        enum class Fetch {
            // Only while the reload flag is set; otherwise what was shown last stays.
            WhileFlagSet,
            // At every opening, which first hides the last one's rows and empty state.
            EveryOpening,
            // At every opening: while the flag is set as WhileFlagSet; while it is clear the held
            // rows show at once and the reply replaces them without a spinner.
            EveryOpeningQuietly,
        };
        // Who hears of a transport failure.
        enum class Failure {
            Always,
            // A list that was already good (the flag is clear) is kept without a word.
            WhileFlagSet,
            // Only a member still on the opening that asked.
            WhileOpeningLasts,
        };

        Fetch fetch = Fetch::WhileFlagSet;
        Failure failure = Failure::Always;
        // The holder's reload flag, or none.
        bool* reloadFlag = nullptr;
        // The life the request belongs to.
        RequestOwner::Life owner = RequestOwner::Life::Login;
        // Without it, the body stays empty until the answer.
        bool spinner = true;
        // The empty-list icon below the title bar, and the text below the icon (design pixels).
        qreal emptyIconGap = 150;
        qreal emptyTextGap = 30;
    };

    void initialize() override;
    void disposeTemporarily() override;
    ListView* listView() const { return m_list; }

    Spinner* load_mc = nullptr;   // null without a spinner
    EmptyState* empty_mc = nullptr;

protected:
    // The screen owns the list view from here on, also when it never reaches the stage.
    FetchedListScreen(const QString& name, const QString& title, const QString& emptyText, ListView* list,
                      const Options& options);

    // Builds the frame around the list view; subclasses add their own parts after.
    void addedToStage() override;
    // What the title bar holds besides the title and the back arrow, drawn over the bar, each part
    // bound to its action where it is made.
    virtual void drawTitleBarParts() {}

    virtual PhpData::Pairs request() const = 0;
    // A reply that says there is no list at all: nothing is read and the member is told by
    // tellRefused(), while the opening that asked lasts.
    virtual bool isRefusal(const QString&) const { return false; }
    virtual void tellRefused() {}
    // Replaces the holder's list with the reply's records, and sets what follows from them (a
    // tile's badge); true when there is at least one.
    virtual bool readReply(const QString& reply) = 0;
    // Builds the rows of the holder's list and shows them.
    virtual void showRows() = 0;
    // Shows the empty state, in place of the rows.
    virtual void showEmpty();
    // The sign the member waited under goes, once an answer came: the spinner.
    virtual void stopWaiting();

private:
    void fetch(bool quietly);
    void replied(const QString& reply, bool openingLasts);
    void failed(bool openingLasts);
    bool flagSet() const { return m_options.reloadFlag && *m_options.reloadFlag; }

    ListView* m_list;
    QString m_title;
    QString m_emptyText;
    Options m_options;
};
