/*
 * Turns the command line into a running local service: options are checked first, then the demo
 * data is loaded, handed to the service and served from the event loop. Each stage must succeed
 * before the next begins. Bad option values or unloadable data end the process with 2, a failed
 * listen with 1.
 */
#include "DemoData.h"
#include "DemoService.h"
#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("zuk-demo-service"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("The demo member service, on 127.0.0.1."));
    parser.addHelpOption();
    const QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("The port to listen on."),
                                        QStringLiteral("port"), QString::number(DemoService::DEFAULT_PORT));
    const QCommandLineOption dataOption(QStringLiteral("data"), QStringLiteral("The demo data directory."),
                                        QStringLiteral("dir"), DemoData::defaultDir());
    const QCommandLineOption delayOption(QStringLiteral("delay-ms"),
                                         QStringLiteral("Hold every answer back this many milliseconds."),
                                         QStringLiteral("ms"), QStringLiteral("0"));
    parser.addOption(portOption);
    parser.addOption(dataOption);
    parser.addOption(delayOption);
    // Prints the help or reports an unknown option and exits the process itself, so the code below
    // sees only parsed options.
    parser.process(app);

    bool portOk = false;
    const uint port = parser.value(portOption).toUInt(&portOk);
    // The range check must precede the cast to quint16 below, where 65536 would wrap to 0.
    if (!portOk || port > 65535) {
        std::fprintf(stderr, "zuk-demo-service: --port takes a number from 0 to 65535\n");
        return 2;
    }

    bool delayOk = false;
    const int delayMs = parser.value(delayOption).toInt(&delayOk);
    if (!delayOk || delayMs < 0) {
        std::fprintf(stderr, "zuk-demo-service: --delay-ms takes a number of milliseconds, 0 or more\n");
        return 2;
    }

    DemoData data;
    QString error;
    if (!data.load(parser.value(dataOption), &error)) {
        std::fprintf(stderr, "zuk-demo-service: %s\n", qPrintable(error));
        return 2;
    }
    // The data is moved from here, so use only the service afterwards.
    DemoService service(std::move(data));
    service.setReplyDelay(delayMs);
    if (!service.listen(static_cast<quint16>(port))) {
        std::fprintf(stderr, "zuk-demo-service: cannot listen on 127.0.0.1:%u: %s\n", port,
                     qPrintable(service.errorString()));
        return 1;
    }
    std::printf("zuk-demo-service: listening on %s\n", qPrintable(service.serviceUrl().toString()));
    // Piped stdout is usually block-buffered; without the flush, a waiting script might not see
    // the address while exec() runs.
    std::fflush(stdout);
    return app.exec();
}
