#include "BuildSettings.h"
#include "Main.h"
#include "platform/display/Stage.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/StartupWarmUp.h"
#include <QApplication>
#include <QCommandLineParser>
#include <QRegularExpression>
#include <cstdio>
#include <memory>

namespace {
// "1080x1920" as a size; an empty size for anything else.
QSize parseSize(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("^\\s*(\\d{2,5})\\s*[xX]\\s*(\\d{2,5})\\s*$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return {};
    return {match.captured(1).toInt(), match.captured(2).toInt()};
}
}  // namespace

int main(int argc, char** argv)
{
    // Before anything else: what it prepares runs beside the rest of the start.
    StartupWarmUp::begin();
    // The app scales itself by one factor and sizes its fonts in pixels: the platform must not
    // scale on top of that.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zuk-veskar"));
    QApplication::setApplicationVersion(QStringLiteral(ZUK_APP_VERSION));

    // On a desktop the window stands in for the phone's screen.
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("ZUK Veskar"));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption sizeOption(QStringLiteral("size"),
                                        QStringLiteral("The screen size in pixels (default 640x1136; also ZUK_SCREEN_SIZE)."),
                                        QStringLiteral("WIDTHxHEIGHT"));
    parser.addOption(sizeOption);
    parser.process(app);

    QString sizeText = qEnvironmentVariable("ZUK_SCREEN_SIZE");
    if (parser.isSet(sizeOption))
        sizeText = parser.value(sizeOption);
    QSize screen(Main::DESIGN_WIDTH, Main::DESIGN_HEIGHT);
    if (!sizeText.isEmpty()) {
        screen = parseSize(sizeText);
        if (screen.isEmpty()) {
            std::fprintf(stderr, "zuk-veskar: not a screen size: %s (expected WIDTHxHEIGHT)\n", qPrintable(sizeText));
            return 2;
        }
    }

    QtPlatform::install(screen);

    auto entry = std::make_unique<Main>();
    entry->stage()->show();
    const int status = QApplication::exec();
    entry.reset();   // the screens go before the platform services they use
    return status;
}
