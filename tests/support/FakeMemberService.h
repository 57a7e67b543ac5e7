#pragma once
#include "platform/HttpTransport.h"
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QQueue>
#include <QString>
#include <optional>

// The member service in a test: the POSTs are answered by their "do" field, each request is kept
// with its decoded pairs, and every answer arrives on a later turn of the event loop, as the
// phone's does. GET requests (pictures) are answered from a table.
//
//   service.reply("login", "r=2");        every later "login" gets "r=2"
//   service.replyOnce("login", "r=3");    the next "login" gets "r=3", then the standing answer again
//   service.fail("profile");              a transport failure
//   service.replyStatus("inbox", 500, "...");  an HTTP error status with a body
//   service.hold("profile"); ... service.release("profile");
//   service.holdGets(); ... service.releaseGet(url);   pictures held until released
//
// An operation with nothing scripted is answered with an empty body.
class FakeMemberService : public HttpTransport {
public:
    struct Request {
        QString method;    // "POST" or "GET"
        QUrl url;
        QByteArray contentType;
        QByteArray body;
        QList<QPair<QString, QString>> pairs;   // the decoded body, in its order

        QString op() const { return value(QStringLiteral("do")); }
        QString value(const QString& name) const;   // the last pair of that name, or empty
        bool has(const QString& name) const;
        QStringList names() const;
    };

    struct Answer {
        bool ok = true;     // false: a transport failure
        int status = 200;
        QByteArray body;
    };

    FakeMemberService();
    ~FakeMemberService() override;

    static QList<QPair<QString, QString>> decodeForm(const QByteArray& body);

    // Scripting the answers of an operation.
    void reply(const QString& op, const QString& body);
    void replyOnce(const QString& op, const QString& body);
    void replyStatus(const QString& op, int status, const QString& body);
    void fail(const QString& op);
    void failOnce(const QString& op);
    void answer(const QString& op, const Answer& answer, bool once = false);

    // Holding: requests of the operation wait until they are released, oldest first.
    void hold(const QString& op, bool on = true);
    int heldCount(const QString& op = {}) const;
    bool release(const QString& op);                        // with the answer scripted now
    bool release(const QString& op, const QString& body);
    bool releaseFailure(const QString& op);
    void releaseAll();

    // Pictures and other GET requests, by their full URL; any other GET fails in transport.
    void serve(const QUrl& url, const QByteArray& body, int status = 200);
    // Holding GETs: they wait until released, then get what is served for their URL then.
    // releaseAll releases them too.
    void holdGets(bool on = true) { m_holdingGets = on; }
    QList<QUrl> heldGets() const;                // oldest first
    bool releaseGet(const QUrl& url);            // the oldest held GET of that URL
    // GETs asked and not answered yet, held or on their way, now and at the most so far.
    int getsOut() const { return m_getsOut; }
    int mostGetsOut() const { return m_mostGetsOut; }

    // What was asked.
    QList<Request> requests;
    QList<Request> posts(const QString& op = {}) const;
    int count(const QString& op) const;
    Request last(const QString& op = {}) const;   // the latest POST of that operation
    QStringList ops() const;                      // the "do" of every POST, in order
    void clearRequests() { requests.clear(); }

    void post(const QUrl& url, const QByteArray& contentType, const QByteArray& body, Done done) override;
    void get(const QUrl& url, Done done) override;

private:
    struct Held {
        QString op;
        Done done;
    };
    Answer nextAnswer(const QString& op);
    void deliverLater(const Answer& answer, Done done);
    bool releaseWith(const QString& op, const std::optional<Answer>& answer);

    QHash<QString, Answer> m_standing;
    QHash<QString, QQueue<Answer>> m_once;
    QHash<QString, bool> m_holding;
    QList<Held> m_held;
    QHash<QUrl, Answer> m_served;
    bool m_holdingGets = false;
    int m_getsOut = 0;
    int m_mostGetsOut = 0;
    QList<QPair<QUrl, Done>> m_heldGets;
    QObject m_deliveries;   // context of pending deliveries: none arrives after the fake is gone
};
