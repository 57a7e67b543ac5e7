#pragma once
#include "net/service/PhpData.h"
#include "screens/ServiceScreen.h"
#include <QList>
#include <functional>

class EmptyState;
class ListView;
class Spinner;
class TextLabel;

// What the course and event lists share: the grey screen of picture cards under its title bar,
// the request button at its foot, one spinner and one empty state, and the views it fetches.
//
// Each view (the courses; the upcoming and the past events) is a list view with its own title,
// empty text and state, and the screen shows the state of the view it is in: loading (the
// spinner), list (its cards), empty (the empty state with its text) or failed (the title bar and,
// in the first view, the request button only). A reply replaces the view's holder and rebuilds its
// cards, also when it is empty, so that no card of an earlier reply is left behind; a reply for
// the view not shown fills its holder and its hidden list only. The request button belongs to the
// first view.
class CardListScreen : public ServiceScreen {
    Q_OBJECT
public:
    enum class State { Loading, List, Empty, Failed };

    void disposeTemporarily() override;

    TextLabel* title_txt = nullptr;
    Spinner* load_mc = nullptr;
    EmptyState* empty_mc = nullptr;
    DisplayObject* talep_btn = nullptr;

protected:
    CardListScreen(const QString& name, const QString& requestLabel, const QString& requestId);

    // Adds a view; the screen owns its list view from here on, also when it never reaches the
    // stage. Views are numbered from 0 in the order they are added; the screen starts in view 0.
    void addView(ListView* list, const QString& title, const QString& emptyText);

    // The frame: the title bar, whose back arrow steps back, and the request button, which asks the
    // shell for the request form; a list adds its own parts after.
    void addedToStage() override;
    // A blue button across the foot, where the request button stands.
    DisplayObject* footButton(const QString& name, const QString& label);

    // Puts the view in the loading state and asks for its records with the request's owner;
    // `read` replaces the view's holder with the reply's records and says whether there is one.
    void fetch(int view, RequestOwner& owner, const PhpData::Pairs& pairs, std::function<bool(const QString&)> read);

    int shownView() const { return m_shown; }
    // The view the screen is in from the next render on.
    void setShownView(int view) { m_shown = view; }
    State stateOf(int view) const { return m_views.at(view).state; }
    // Shows the state of the view the screen is in.
    virtual void render();

private:
    struct View {
        ListView* list;
        QString title;
        QString emptyText;
        State state = State::Loading;
    };

    QList<View> m_views;
    int m_shown = 0;
    QString m_requestLabel;
    QString m_requestId;
};
