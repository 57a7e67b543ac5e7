#pragma once
#include "Main.h"
#include <memory>

class TestPlatform;

// Starts the app on the test platform as src/program.cpp does: the stored password is read from the
// protected store first, then the entry object makes the stage and the shell.
class TestApp {
public:
    static std::unique_ptr<Main> start(TestPlatform& platform);
};
