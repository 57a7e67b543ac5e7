#pragma once
#include <QSize>
#include <QString>
#include <QTemporaryDir>

// What the in-process benchmarks share: the desktop's platform services for a phone screen of
// 1080 by 1920 pixels, with a plain store in a scratch folder of this run (never the user's own).
// Made once in main, after the application object.
class BenchEnvironment {
public:
    static constexpr QSize SCREEN{1080, 1920};

    BenchEnvironment();
    ~BenchEnvironment();
    BenchEnvironment(const BenchEnvironment&) = delete;
    BenchEnvironment& operator=(const BenchEnvironment&) = delete;

    // The scratch folder of this run; the child programs get fresh folders inside it.
    static QString scratch();

private:
    QTemporaryDir m_scratch;
};
