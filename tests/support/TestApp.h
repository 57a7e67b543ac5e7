#pragma once
#include "Main.h"
#include <memory>

class TestPlatform;

// Starts the app on the test platform as src/program.cpp does: the entry object makes the stage and
// the shell, whose start begins reading the stored password from the protected store. What is
// pending then (that answer among it) is left for the test to settle.
class TestApp {
public:
    static std::unique_ptr<Main> start(TestPlatform& platform);
};
