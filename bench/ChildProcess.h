#pragma once
#include <QString>
#include <QStringList>

// Starts one of the benchmark's helper programs and waits for the line it writes at its first
// frame ("frame <peak kB>", see FirstFrameProbe), then for its end.
class ChildProcess {
public:
    struct Result {
        bool ok = false;
        QString error;            // why not ok
        double toFrameMs = 0;     // from the spawn to the first-frame line
        long peakResidentKb = 0;  // VmHWM at the first frame, as the program reported it
    };

    // `environment` entries ("NAME=value") are added to this process's environment, replacing
    // variables of the same name. The program is killed when no line has come after timeoutMs.
    static Result runToFirstFrame(const QString& program, const QStringList& environment, int timeoutMs = 30000);
};
