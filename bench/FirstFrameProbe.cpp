#include "FirstFrameProbe.h"
#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QWidget>
#include <cstdio>
#include <unistd.h>

FirstFrameProbe::FirstFrameProbe(QWidget* widget, std::function<bool()> check)
    : QObject(widget), m_check(std::move(check))
{
    widget->installEventFilter(this);
}

long FirstFrameProbe::peakResidentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return 0;
}

bool FirstFrameProbe::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Paint && !m_seen) {
        m_seen = true;
        // Queued: the paint runs after this filter, and the frame is done only once it has.
        QMetaObject::invokeMethod(this, &FirstFrameProbe::report, Qt::QueuedConnection);
    }
    return false;
}

void FirstFrameProbe::report()
{
    const bool right = !m_check || m_check();
    char line[64];
    const int length = right ? std::snprintf(line, sizeof line, "frame %ld\n", peakResidentKb())
                             : std::snprintf(line, sizeof line, "wrong\n");
    // Unbuffered, so the benchmark reads the line now and not at exit.
    if (length > 0 && ::write(STDOUT_FILENO, line, size_t(length)) < 0)
        std::perror("first frame");
    if (right)
        QApplication::quit();
    else
        QApplication::exit(WRONG_SCREEN_STATUS);
}
