#include "DemoService.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QUrl>

// Handlers of pages are registered as "GET <path>".
static const QString PAGE_PREFIX = QStringLiteral("GET ");

// Function-local, so that registrations from the static initialisers of other files find it
// built whatever the order of initialisation.
static QHash<QString, DemoService::Handler>& registry()
{
    static QHash<QString, DemoService::Handler> handlers;
    return handlers;
}

void DemoService::handle(const QString& operation, Handler handler)
{
    registry().insert(operation, std::move(handler));
}

bool DemoService::handles(const QString& operation)
{
    return registry().contains(operation);
}

DemoService::DemoService(DemoData data, QObject* parent)
    : QObject(parent), m_data(std::move(data)),
      m_http([this](const DemoHttpServer::Request& r) { return respond(r); })
{
}

bool DemoService::listen(quint16 port)
{
    if (!m_http.listen(port))
        return false;
    // Links the service hands out (the activation mail's) point back at where it listens.
    m_data.setSetting(QStringLiteral("origin"), QStringLiteral("http://127.0.0.1:%1").arg(this->port()));
    return true;
}

QUrl DemoService::serviceUrl() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1/service/index.php").arg(port()));
}

QUrl DemoService::imageUrl() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1/img/").arg(port()));
}

QString DemoService::answer(const DemoRequest& request)
{
    const QString operation = request.operation();
    // Pages ("GET <path>") are opened in a browser, never posted.
    const auto it = operation.startsWith(PAGE_PREFIX) ? registry().constEnd() : registry().constFind(operation);
    if (it == registry().constEnd()) {
        log(QString(), QString());
        return QString();
    }
    const QString reply = it.value()(request, m_data);
    log(operation, reply);
    return reply;
}

DemoHttpServer::Response DemoService::respond(const DemoHttpServer::Request& request)
{
    DemoHttpServer::Response response;
    if (request.path == "/service/index.php") {
        if (request.method != "POST") {
            response.status = 405;
            return response;
        }
        response.body = answer(DemoRequest::fromFormBody(request.body)).toUtf8();
        return response;
    }
    if (request.path.startsWith("/img/") && (request.method == "GET" || request.method == "HEAD"))
        return picture(request.path.mid(5));
    // A page a member opens from a mail, such as the activation link: the handler registered as
    // "GET <path>" answers it from the query's fields.
    if (request.method == "GET") {
        const auto page = registry().constFind(PAGE_PREFIX + QString::fromUtf8(request.path));
        if (page != registry().constEnd()) {
            response.body = page.value()(DemoRequest::fromFormBody(request.query), m_data).toUtf8();
            return response;
        }
    }
    response.status = 404;
    return response;
}

DemoHttpServer::Response DemoService::picture(const QByteArray& path) const
{
    DemoHttpServer::Response response;
    response.status = 404;
    // Only files inside the image directory are served, whatever "..", links or encodings the
    // path holds.
    const QString root = QFileInfo(m_data.imageDir()).canonicalFilePath();
    const QString wanted = QDir(root).filePath(QUrl::fromPercentEncoding(path));
    const QFileInfo info(wanted);
    const QString canonical = info.canonicalFilePath();
    if (root.isEmpty() || canonical.isEmpty() || !canonical.startsWith(root + QLatin1Char('/')) || !info.isFile())
        return response;
    QFile file(canonical);
    if (!file.open(QIODevice::ReadOnly))
        return response;
    static const QHash<QString, QByteArray> types = {
        {QStringLiteral("png"), "image/png"},   {QStringLiteral("jpg"), "image/jpeg"},
        {QStringLiteral("jpeg"), "image/jpeg"}, {QStringLiteral("gif"), "image/gif"},
        {QStringLiteral("svg"), "image/svg+xml"},
    };
    response.status = 200;
    response.contentType = types.value(info.suffix().toLower(), "application/octet-stream");
    response.body = file.readAll();
    return response;
}

void DemoService::log(const QString& operation, const QString& reply) const
{
    if (!m_logging)
        return;
    // A name the service does not serve is the client's text, so it is not told. Status codes
    // carry no member data; of any other reply only its size is told.
    if (operation.isEmpty()) {
        qInfo().noquote() << "demo-service: unknown operation -> not served (empty reply)";
        return;
    }
    static const QRegularExpression statusCode(QStringLiteral("^r=[0-9A-Za-z]$"));
    const QString shape = statusCode.match(reply).hasMatch() ? reply : QStringLiteral("%1 bytes").arg(reply.toUtf8().size());
    qInfo().noquote() << "demo-service:" << operation << "->" << shape;
}
