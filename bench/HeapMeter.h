#pragma once
#include <QtGlobal>

// What the process holds, for the memory benchmarks. The heap in use is what the allocator has
// handed out and not been given back (every new, every QString's and QImage's bytes, in every
// thread), so the difference between two readings is what was built in between and kept,
// whatever the allocator keeps in reserve. The resident peak is the most physical memory the
// process has had since the last reset.
class HeapMeter {
public:
    // Bytes of the heap in use.
    static qint64 inUse();
    // Gives the allocator's free reserve back to the system and starts the resident peak anew
    // from what is resident now; false where the system does not allow it.
    static bool resetPeak();
    // The resident peak since the last reset, and what is resident now, in bytes.
    static qint64 residentPeak();
    static qint64 resident();
};
