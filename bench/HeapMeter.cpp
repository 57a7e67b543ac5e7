#include "HeapMeter.h"
#include <QFile>
#include <malloc.h>

namespace {
// A "Vm...:   123 kB" line of the process's status, in bytes; -1 when there is none.
qint64 statusBytes(const char* key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix(key);
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLongLong() * 1024;
    return -1;
}
}  // namespace

qint64 HeapMeter::inUse()
{
    // The arenas' chunks in use and the blocks mapped on their own (large images and lists).
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks + info.hblkhd);
}

bool HeapMeter::resetPeak()
{
    malloc_trim(0);
    // "5" resets the peak resident size to the present one (Linux 4.0 and later).
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
}

qint64 HeapMeter::residentPeak() { return statusBytes("VmHWM:"); }

qint64 HeapMeter::resident() { return statusBytes("VmRSS:"); }
