/*
 * Requests come in through post and get, are logged in requests, and are then either parked in a
 * held list or handed to deliverLater with an answer. The callbacks given to post and get are
 * called only from a timer that deliverLater starts, so a test has to run the event loop before it
 * sees a result. A POST's answer is picked by its "do" field, from the one-time queue first and
 * the standing answers next; a GET's answer is looked up by URL. For a held request that choice is
 * made at release, so what is scripted in the meantime counts.
 */
#include "support/FakeMemberService.h"
#include <QTimer>
#include <algorithm>
#include <optional>

QString FakeMemberService::Request::value(const QString& name) const
{
    // Walked from the back so that the last of several equal names wins: for "a=1&a=2" value("a")
    // is "2", while names() still lists "a" twice.
    for (auto it = pairs.crbegin(); it != pairs.crend(); ++it)
        if (it->first == name)
            return it->second;
    return {};
}

bool FakeMemberService::Request::has(const QString& name) const
{
    return std::any_of(pairs.cbegin(), pairs.cend(), [&](const auto& pair) { return pair.first == name; });
}

QStringList FakeMemberService::Request::names() const
{
    QStringList names;
    for (const auto& pair : pairs)
        names << pair.first;
    return names;
}

FakeMemberService::FakeMemberService() = default;

FakeMemberService::~FakeMemberService() = default;

QList<QPair<QString, QString>> FakeMemberService::decodeForm(const QByteArray& body)
{
    // The plus signs go before the percent decoding, or an encoded plus would turn into a space as
    // well: "a%2Bb+c" has to come out as "a+b c".
    auto decode = [](QByteArray part) {
        part.replace('+', ' ');
        return QString::fromUtf8(QByteArray::fromPercentEncoding(part));
    };
    QList<QPair<QString, QString>> pairs;
    // Splitting an empty body yields one empty field, which would show up as a pair with an empty
    // name.
    if (body.isEmpty())
        return pairs;
    for (const QByteArray& field : body.split('&')) {
        // Only the first equals sign separates: "a=b=c" gives "a" and "b=c". A field without one
        // is kept as a name with an empty value, so has() still finds it.
        const qsizetype equals = field.indexOf('=');
        if (equals < 0)
            pairs.append({decode(field), QString()});
        else
            pairs.append({decode(field.left(equals)), decode(field.mid(equals + 1))});
    }
    return pairs;
}

void FakeMemberService::reply(const QString& op, const QString& body) { answer(op, {true, 200, body.toUtf8()}); }

void FakeMemberService::replyOnce(const QString& op, const QString& body)
{
    answer(op, {true, 200, body.toUtf8()}, true);
}

void FakeMemberService::replyStatus(const QString& op, int status, const QString& body)
{
    answer(op, {true, status, body.toUtf8()});
}

void FakeMemberService::fail(const QString& op) { answer(op, {false, 0, {}}); }

void FakeMemberService::failOnce(const QString& op) { answer(op, {false, 0, {}}, true); }

// One-time answers queue up in the order given; a standing answer replaces the one before it and
// leaves the queue alone.
void FakeMemberService::answer(const QString& op, const Answer& answer, bool once)
{
    if (once)
        m_once[op].enqueue(answer);
    else
        m_standing.insert(op, answer);
}

// Switching the hold off affects later requests only; those already held stay until they are
// released.
void FakeMemberService::hold(const QString& op, bool on) { m_holding.insert(op, on); }

int FakeMemberService::heldCount(const QString& op) const
{
    if (op.isEmpty())
        return int(m_held.size());
    return int(std::count_if(m_held.cbegin(), m_held.cend(), [&](const Held& held) { return held.op == op; }));
}

bool FakeMemberService::release(const QString& op) { return releaseWith(op, std::nullopt); }

bool FakeMemberService::release(const QString& op, const QString& body)
{
    return releaseWith(op, Answer{true, 200, body.toUtf8()});
}

bool FakeMemberService::releaseFailure(const QString& op) { return releaseWith(op, Answer{false, 0, {}}); }

void FakeMemberService::releaseAll()
{
    // This ends because releasing only schedules the callbacks: none runs inside the loop, so no
    // new request can join the list meanwhile.
    while (!m_held.isEmpty()) {
        const QString op = m_held.first().op;   // a copy: the entry goes away on release
        releaseWith(op, std::nullopt);
    }
    while (!m_heldGets.isEmpty()) {
        // Copied too, since releaseGet still looks the URL up after taking the entry out of the
        // list.
        const QUrl url = m_heldGets.first().first;
        releaseGet(url);
    }
}

QList<QUrl> FakeMemberService::heldGets() const
{
    QList<QUrl> urls;
    for (const auto& held : m_heldGets)
        urls << held.first;
    return urls;
}

bool FakeMemberService::releaseGet(const QUrl& url)
{
    for (qsizetype i = 0; i < m_heldGets.size(); ++i) {
        if (m_heldGets.at(i).first != url)
            continue;
        Done done = m_heldGets.takeAt(i).second;
        deliverLater(m_served.value(url, Answer{false, 0, {}}), std::move(done));
        return true;
    }
    return false;
}

bool FakeMemberService::releaseWith(const QString& op, const std::optional<Answer>& answer)
{
    for (qsizetype i = 0; i < m_held.size(); ++i) {
        if (m_held.at(i).op != op)
            continue;
        Held held = m_held.takeAt(i);
        // An answer passed in leaves the one-time queue untouched; without one, the release uses
        // up the next queued answer, if there is one.
        deliverLater(answer ? *answer : nextAnswer(op), std::move(held.done));
        return true;
    }
    return false;
}

void FakeMemberService::serve(const QUrl& url, const QByteArray& body, int status)
{
    m_served.insert(url, {true, status, body});
}

QList<FakeMemberService::Request> FakeMemberService::posts(const QString& op) const
{
    QList<Request> found;
    for (const Request& request : requests)
        if (request.method == QLatin1String("POST") && (op.isEmpty() || request.op() == op))
            found << request;
    return found;
}

int FakeMemberService::count(const QString& op) const { return int(posts(op).size()); }

FakeMemberService::Request FakeMemberService::last(const QString& op) const
{
    // With no such POST the result is a blank Request, whose value() is empty for every name, so a
    // test can compare without checking first.
    const QList<Request> found = posts(op);
    return found.isEmpty() ? Request() : found.last();
}

QStringList FakeMemberService::ops() const
{
    QStringList names;
    for (const Request& request : posts())
        names << request.op();
    return names;
}

void FakeMemberService::post(const QUrl& url, const QByteArray& contentType, const QByteArray& body, Done done)
{
    Request request{QStringLiteral("POST"), url, contentType, body, decodeForm(body)};
    const QString op = request.op();
    // Logged before the hold is looked at, so a held request already counts in posts() and
    // count().
    requests.append(request);
    if (m_holding.value(op)) {
        m_held.append({op, std::move(done)});
        return;
    }
    deliverLater(nextAnswer(op), std::move(done));
}

void FakeMemberService::get(const QUrl& url, Done done)
{
    requests.append(Request{QStringLiteral("GET"), url, {}, {}, {}});
    m_mostGetsOut = std::max(m_mostGetsOut, ++m_getsOut);
    // The count drops before the caller's callback runs. With three GETs out, a callback that asks
    // for the next picture takes the count from 2 back to 3, so the peak stays 3 and not 4. The
    // wrapped callback is also what gets held, so held GETs stay counted.
    Done answered = [this, done = std::move(done)](const Result& result) {
        --m_getsOut;
        if (done)
            done(result);
    };
    if (m_holdingGets) {
        m_heldGets.append({url, std::move(answered)});
        return;
    }
    deliverLater(m_served.value(url, Answer{false, 0, {}}), std::move(answered));
}

FakeMemberService::Answer FakeMemberService::nextAnswer(const QString& op)
{
    // A drained queue stays in the hash, hence the second test. After reply "r=2" and replyOnce
    // "r=3", the calls give "r=3", "r=2", "r=2".
    auto once = m_once.find(op);
    if (once != m_once.end() && !once->isEmpty())
        return once->dequeue();
    return m_standing.value(op, Answer{true, 200, {}});
}

void FakeMemberService::deliverLater(const Answer& answer, Done done)
{
    // Even a zero delay waits for the event loop, so the callback never runs inside post, get or a
    // release. The answer is captured by value because the caller's may be gone by then. A failure
    // is delivered with status 0 and no body, whatever the script held.
    QTimer::singleShot(0, &m_deliveries, [answer, done = std::move(done)] {
        Result result;
        result.ok = answer.ok;
        result.status = answer.ok ? answer.status : 0;
        result.body = answer.ok ? answer.body : QByteArray();
        if (done)
            done(result);
    });
}
