#pragma once

// Reading the system's font configuration, which the first text of the first screen waits for,
// begun on another thread the moment the process starts: it needs nothing of Qt, so it runs
// while the application object and the platform services are made. The configuration is
// process-wide, so the font database finds it ready.
class StartupWarmUp {
public:
    // The first thing main does, before the application object exists. Call it once only.
    static void begin();
    // Returns once the font configuration has been read; at once when begin() was never called.
    static void waitForFonts();
};
