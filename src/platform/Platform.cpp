/*
 * Keeps one global set of service pointers; install overwrites them all, nulls included.
 */
#include "platform/Platform.h"

namespace {
Platform g_platform;
}

Platform& Platform::current() { return g_platform; }

void Platform::install(const Platform& platform) { g_platform = platform; }
