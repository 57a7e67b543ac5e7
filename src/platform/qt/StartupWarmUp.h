#pragma once

// Work the start would otherwise do on the user-interface thread, begun on other threads the
// moment the process starts, while the application object and the platform services are made:
// reading the system's font configuration, which the first text of the first screen waits for,
// and opening the secret-service library that the protected store loads at its first read. Both
// results are process-wide, so whatever uses them later finds them ready.
class StartupWarmUp {
public:
    // The first thing main does, before the application object exists. Call it once only.
    static void begin();
    // Returns once the font configuration has been read; at once when begin() was never called.
    static void waitForFonts();
};
