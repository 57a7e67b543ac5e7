/*
 * Installs a copy of the current platform with transport and clock replaced, restoring the former
 * at destruction.
 */
#include "BenchPlatform.h"

BenchPlatform::BenchPlatform() : m_previous(Platform::current())
{
    Platform p = m_previous;
    p.http = &transport;
    p.clock = &clock;
    Platform::install(p);
}

BenchPlatform::~BenchPlatform() { Platform::install(m_previous); }
