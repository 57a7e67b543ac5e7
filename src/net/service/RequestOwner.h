#pragma once
#include <QObject>
#include <QPointer>

// Who a request's reply belongs to, and so how long it may still act. A screen holds one owner
// per kind of life and gives each request the receiver of the life it belongs to:
//
//   - the opening: from the screen's initialize to its disposeTemporarily (or the next
//     initialize). A reply to an earlier opening runs nothing.
//   - the login: from one login (or logout) to the next. The shell ends every login life at
//     logout and at every login, so nothing a member asked for reaches the next member.
//   - the application: a null receiver, for the few requests nobody waits for.
//
// Ending a life drops its requests at once: their replies and failures run nothing. A life starts
// on demand, the first time its receiver is asked for.
class RequestOwner {
public:
    enum class Life { Opening, Login };

    // `holder` is the screen: a life never outlives it.
    RequestOwner(QObject* holder, Life life);
    ~RequestOwner();
    RequestOwner(const RequestOwner&) = delete;
    RequestOwner& operator=(const RequestOwner&) = delete;

    // The receiver of a request that belongs to the current life.
    QObject* receiver();
    // The current life, to ask later whether it still runs (null once it has ended).
    QPointer<QObject> current() { return receiver(); }
    // Ends the current life and starts the next.
    void renew();
    // Ends the current life: its requests are dropped.
    void end();

    // The shell, at logout and at every login: ends the login life of every screen.
    static void endLogins();

private:
    QObject* m_holder;
    Life m_life;
    QObject* m_current = nullptr;
};
