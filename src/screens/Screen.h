#pragma once
#include "net/service/PhpData.h"
#include "net/service/RequestOwner.h"
#include "platform/display/DisplayObject.h"
#include <QList>
#include <QPointer>
#include <functional>

// What the shell asks of every screen of its stack. A screen builds its whole display once, when
// it reaches the stage, and is then only shown and refilled (initialize), hidden
// (disposeTemporarily) and stepped back through (backClick). Screens never call one another:
// they send navigation ids, which the shell turns into these calls.
//
// A screen with native inputs keeps them hidden whenever it is hidden or its wait overlay covers
// it, and shows them again, with what was typed, once the overlay goes: the inputs float above
// the whole display and would otherwise show over whatever screen lies on top.
class Screen : public DisplayObject {
    Q_OBJECT
public:
    explicit Screen(const QString& name);
    ~Screen() override;

    // Shows the screen and loads or reloads what it shows.
    virtual void initialize();
    // Hides the screen and its inputs.
    virtual void disposeTemporarily();
    // The back key or the back arrow: steps back inside the screen where it has levels, and
    // otherwise sends the screen's close id (nothing without one).
    virtual void backClick();

    // The id that closes the screen; the shell's table gives it.
    QString closeId() const { return m_closeId; }
    void setCloseId(const QString& id) { m_closeId = id; }

    // What a reply handler wants done with the inputs once it has run.
    enum class AfterReply { ShowInputs, KeepInputsHidden };

protected:
    // The two lives a request of this screen can belong to (RequestOwner): this opening, which a
    // screen that uses it renews at its initialize and ends at its disposeTemporarily, and this
    // login, which the shell ends at logout and at every login.
    RequestOwner& opening() { return m_openingLife; }
    RequestOwner& login() { return m_loginLife; }

    // A request the member waits for: the inputs go, the wait overlay shows with the message and
    // the pairs are posted. When the result comes, the overlay it raised goes (never one raised
    // since by another request). While the owner's life still runs, the handler runs and, unless
    // it keeps them hidden (a success that closes the screen), the inputs come back; a transport
    // failure brings the inputs back, runs onFailure (data work only) and shows the connection
    // message. A result for an ended life runs nothing more.
    void waitRequest(RequestOwner& owner, const QString& message, const PhpData::Pairs& pairs,
                     std::function<AfterReply(const QString& reply)> onReply, std::function<void()> onFailure = {});

    // Shows or hides the screen's native inputs; screens without any have nothing to do.
    virtual void setInputsVisible(bool) {}
    // Brings the inputs back, but only over a screen that is shown and not waiting on a request.
    void showInputs();

private:
    QString m_closeId;
    // The lives of this screen's requests with their wait overlay up: the inputs stay hidden while
    // one of them still runs (a request of an ended life no longer holds them back).
    QList<QPointer<QObject>> m_waiting;
    RequestOwner m_openingLife{this, RequestOwner::Life::Opening};
    RequestOwner m_loginLife{this, RequestOwner::Life::Login};
};
