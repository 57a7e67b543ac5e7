#include "platform/qt/StartupWarmUp.h"
#include <dlfcn.h>
#include <fontconfig/fontconfig.h>
#include <thread>

namespace {
struct WarmUpThreads {
    std::thread fonts;
    std::thread secrets;
    // Joined at exit too: a process that ends early (its options asked only for help) still waits.
    ~WarmUpThreads()
    {
        for (std::thread* t : {&fonts, &secrets})
            if (t->joinable())
                t->join();
    }
};
WarmUpThreads s_threads;
}  // namespace

void StartupWarmUp::begin()
{
    // Dozens of XML files and the font caches: with the first font engines, the largest single
    // cost of the start.
    s_threads.fonts = std::thread([] { FcInit(); });
    // The keychain opens the secret-service library by name at its first read, and opening it,
    // with the GLib libraries it brings, takes milliseconds; loaded here, that open only finds
    // it. Loaded libraries stay for the life of the process anyway, so the handle is not closed.
    s_threads.secrets = std::thread([] { dlopen("libsecret-1.so.0", RTLD_NOW | RTLD_LOCAL); });
}

void StartupWarmUp::waitForFonts()
{
    if (s_threads.fonts.joinable())
        s_threads.fonts.join();
}
