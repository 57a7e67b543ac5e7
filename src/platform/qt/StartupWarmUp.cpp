#include "platform/qt/StartupWarmUp.h"
#include <dlfcn.h>
#include <fontconfig/fontconfig.h>
#include <thread>

namespace {
// Joined at exit too: a process that ends early (its options asked only for help) still waits.
struct FontThread {
    std::thread thread;
    ~FontThread()
    {
        if (thread.joinable())
            thread.join();
    }
};
FontThread s_fonts;
}  // namespace

void StartupWarmUp::begin()
{
    s_fonts.thread = std::thread([] {
        // Dozens of XML files and the font caches: with the first font engines, the largest
        // single cost of the start.
        FcInit();
        // The keychain opens the secret-service library by name at its first read, and opening
        // it, with the GLib libraries it brings, takes milliseconds; loaded here, that open only
        // finds it. Not earlier: the dynamic loader serves one thread at a time, and the
        // application object loads its platform plugin meanwhile. Loaded libraries stay for the
        // life of the process anyway, so the handle is not closed.
        dlopen("libsecret-1.so.0", RTLD_NOW | RTLD_LOCAL);
    });
}

void StartupWarmUp::waitForFonts()
{
    if (s_fonts.thread.joinable())
        s_fonts.thread.join();
}
