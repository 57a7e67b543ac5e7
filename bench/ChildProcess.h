#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Starts one of the benchmark's helper programs and reads the lines it writes as it reaches its
// marks ("frame <peak kB>" at its first frame, see FirstFrameProbe, and whatever later marks it
// has), each with the time it arrived, until the program ends.
class ChildProcess {
public:
    struct Mark {
        QByteArray word;          // "frame", ...
        double atMs = 0;          // from the spawn to the line
        long peakResidentKb = 0;  // VmHWM when the program wrote it
    };
    struct Result {
        bool ok = false;
        QString error;            // why not ok
        QList<Mark> marks;        // in the order written
        // The mark of that word, or null.
        const Mark* mark(const char* word) const;
        // The highest peak of any mark.
        long peakResidentKb() const;
    };

    // `environment` entries ("NAME=value") are added to this process's environment, replacing
    // variables of the same name. The program must write a "frame" line and end with status 0;
    // it is killed when it has not ended after timeoutMs.
    static Result run(const QString& program, const QStringList& environment, int timeoutMs = 30000);
};
