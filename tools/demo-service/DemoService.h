#pragma once
#include "DemoData.h"
#include "DemoHttpServer.h"
#include "DemoRequest.h"
#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>

// The demo member service: answers POSTs to /service/index.php by their "do" field and serves the
// pictures of the data set under /img/, on 127.0.0.1 only.
//
// Operations are registered by name, each in the source file of its own area, from a static
// initialiser, so that adding an area is adding a file:
//
//   static const bool registered = [] {
//       DemoService::handle("chpwd", [](const DemoRequest& request, DemoData& data) {
//           DemoMember* member = data.member(request.value("identid"));
//           ...
//           return QStringLiteral("r=s");
//       });
//       return true;
//   }();
//
// A handler gets the request's fields and the run's data (shared by every operation and
// changeable: a password changed by one request is the password of the next login). An
// operation nobody registered gets an empty reply. Each request is logged with its operation
// and the shape of its reply, never with a field value: an operation nobody registered is logged
// as unknown, since its name is only what the client sent.
class DemoService : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<QString(const DemoRequest& request, DemoData& data)>;

    // Registers (or replaces) the handler of an operation, for every service of the process.
    static void handle(const QString& operation, Handler handler);
    static bool handles(const QString& operation);

    static constexpr quint16 DEFAULT_PORT = 8517;

    explicit DemoService(DemoData data, QObject* parent = nullptr);

    // Starts listening on 127.0.0.1; port 0 takes a free one.
    bool listen(quint16 port = DEFAULT_PORT);
    quint16 port() const { return m_http.port(); }
    QHostAddress address() const { return m_http.address(); }
    QString errorString() const { return m_http.errorString(); }
    QUrl serviceUrl() const;   // http://127.0.0.1:<port>/service/index.php
    QUrl imageUrl() const;     // http://127.0.0.1:<port>/img/

    // Answers one request as an HTTP POST would be answered, without the network.
    QString answer(const DemoRequest& request);

    DemoData& data() { return m_data; }

    // Holds every HTTP answer back this long (ms) after its request, as a distant service would.
    void setReplyDelay(int ms) { m_http.setReplyDelay(ms); }
    int replyDelay() const { return m_http.replyDelay(); }

    // How long (ms) a connection has for its request and again for its answer, and how many
    // connections are open at most (DemoHttpServer).
    void setTimeLimit(int ms) { m_http.setTimeLimit(ms); }
    void setMaxConnections(int count) { m_http.setMaxConnections(count); }

    // Turns logging of the operations off (the tests' output stays readable) or back on.
    void setLogging(bool on) { m_logging = on; }

private:
    DemoHttpServer::Response respond(const DemoHttpServer::Request& request);
    DemoHttpServer::Response picture(const QByteArray& path) const;
    // Logs a served operation by its registered name; an empty name stands for one not served.
    void log(const QString& operation, const QString& reply) const;

    DemoData m_data;
    DemoHttpServer m_http;
    bool m_logging = true;
};
