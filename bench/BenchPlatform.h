#pragma once
#include "BenchClock.h"
#include "PictureTransport.h"
#include "platform/Platform.h"

// The desktop platform with the benchmarks' transport and clock, for as long as it lives.
class BenchPlatform {
public:
    BenchPlatform();
    ~BenchPlatform();
    BenchPlatform(const BenchPlatform&) = delete;
    BenchPlatform& operator=(const BenchPlatform&) = delete;

    PictureTransport transport;
    BenchClock clock;

private:
    Platform m_previous;
};
