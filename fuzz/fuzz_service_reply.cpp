// libFuzzer target: the reply reader, the holders' readers, the status codes, the number texts and
// the picture decoder under any input.
#include "ReplyInvariants.h"
#include <QGuiApplication>
#include <QImageReader>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

// The target's own defaults go in front of the command line's flags, which libFuzzer reads later
// and so win: inputs up to the corpus's limit, and no allocation larger than the biggest picture
// the decoder lets through (at eight bytes a pixel), so that a decode the cap should have refused
// ends the run. Qt's own limit on a decode's memory is lifted for the same reason: the cap alone
// must hold.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static std::vector<std::string> defaults = {
        "-max_len=" + std::to_string(ReplyInvariants::LONGEST_INPUT),
        "-malloc_limit_mb=" + std::to_string(ImageLoader::MAX_PIXELS * 8 / (1024 * 1024) + 64),
    };
    static std::vector<char*> args;
    args.push_back((*argv)[0]);
    for (std::string& flag : defaults)
        args.push_back(flag.data());
    for (int i = 1; i < *argc; ++i)
        args.push_back((*argv)[i]);
    args.push_back(nullptr);
    *argc = int(args.size()) - 1;
    *argv = args.data();

    // Pictures with text are drawn with fonts, which need the application object. The fonts are
    // the app's own faces, read by FreeType alone: fontconfig's configuration, which the leak
    // checker would report at the end of every run, is never loaded. The object lives as long as
    // the process: destroyed at exit, it would leave the font engines it cached unreachable.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "minimal:freetype");
    if (qEnvironmentVariableIsEmpty("QT_QPA_FONTDIR"))
        qputenv("QT_QPA_FONTDIR", ZUK_FUZZ_FONT_DIR);
    static int appArgc = 1;
    new QGuiApplication(appArgc, *argv);
    QImageReader::setAllocationLimit(0);
    // The decoders' complaints about broken pictures would bury libFuzzer's own lines.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtFatalMsg)
            std::fprintf(stderr, "%s\n", qPrintable(message));
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString problem =
        ReplyInvariants::check(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    if (!problem.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(problem));
        std::abort();
    }
    return 0;
}
