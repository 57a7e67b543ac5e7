#include "net/service/RequestOwner.h"
#include "net/service/PhpData.h"
#include <QList>

namespace {
QList<RequestOwner*>& loginOwners()
{
    static QList<RequestOwner*> owners;
    return owners;
}
}  // namespace

RequestOwner::RequestOwner(QObject* holder, Life life) : m_holder(holder), m_life(life)
{
    if (m_life == Life::Login)
        loginOwners().append(this);
}

RequestOwner::~RequestOwner()
{
    if (m_life == Life::Login)
        loginOwners().removeOne(this);
    // The holder deletes the life with its other children; only the requests must go first, so
    // that none of them runs against a half-destroyed screen.
    end();
}

QObject* RequestOwner::receiver()
{
    if (!m_current)
        m_current = new QObject(m_holder);
    return m_current;
}

void RequestOwner::renew()
{
    end();
    receiver();
}

void RequestOwner::end()
{
    if (!m_current)
        return;
    QObject* life = m_current;
    m_current = nullptr;
    // The life may end inside the reply of one of its own requests (a reply that logs the member
    // out, or closes its screen): the requests are silenced now and deleted later.
    PhpData::dropAll(life);
    delete life;
}

void RequestOwner::endLogins()
{
    for (RequestOwner* owner : std::as_const(loginOwners()))
        owner->end();
}
