/*
 * Creates the entry object; constructing the given platform has already installed it.
 */
#include "support/TestApp.h"
#include "support/TestPlatform.h"

std::unique_ptr<Main> TestApp::start(TestPlatform&) { return std::make_unique<Main>(); }
