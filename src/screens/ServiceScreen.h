#pragma once
#include "net/service/PhpData.h"
#include "net/service/RequestOwner.h"
#include "objects/Screen.h"
#include <QList>
#include <QPointer>
#include <functional>

// A screen that talks to the member service: the lives its requests belong to, and its one way to
// send a request the member waits for.
//
// A screen with native inputs keeps them hidden while its wait overlay covers it, and shows them
// again, with what was typed, once the overlay goes.
class ServiceScreen : public Screen {
    Q_OBJECT
public:
    explicit ServiceScreen(const QString& name);
    ~ServiceScreen() override;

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

    // Brings the inputs back, but only over a screen that is shown and not waiting on a request.
    void showInputs();

private:
    // The lives of this screen's requests with their wait overlay up: the inputs stay hidden while
    // one of them still runs (a request of an ended life no longer holds them back).
    QList<QPointer<QObject>> m_waiting;
    RequestOwner m_openingLife{this, RequestOwner::Life::Opening};
    RequestOwner m_loginLife{this, RequestOwner::Life::Login};
};
