/*
 * Reports a widget's first frame on standard output. The event filter notices the first paint
 * event and queues report(), which runs the check and then either writes "wrong" and exits, or
 * writes the frame's mark and goes on with the given follow-up or the quit.
 */
#include "FirstFrameProbe.h"
#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QWidget>
#include <cstdio>
#include <unistd.h>

FirstFrameProbe::FirstFrameProbe(QWidget* widget, std::function<bool()> check, std::function<void()> afterFrame)
    : QObject(widget), m_check(std::move(check)), m_afterFrame(std::move(afterFrame))
{
    widget->installEventFilter(this);
}

long FirstFrameProbe::peakResidentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        // Of "VmHWM:   51200 kB" the part behind the colon is trimmed and split, leaving 51200.
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return 0;
}

void FirstFrameProbe::mark(const char* word)
{
    char line[96];
    const int length = std::snprintf(line, sizeof line, "%s %ld\n", word, peakResidentKb());
    // Unbuffered, so the benchmark reads the line now and not at exit.
    if (length > 0 && ::write(STDOUT_FILENO, line, size_t(length)) < 0)
        std::perror("first frame");
}

bool FirstFrameProbe::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Paint && !m_seen) {
        // Set before queuing, so that later paints queue no second report.
        m_seen = true;
        // Queued: the paint runs after this filter, and the frame is done only once it has.
        QMetaObject::invokeMethod(this, &FirstFrameProbe::report, Qt::QueuedConnection);
    }
    // False lets the event go on to the widget, which still has to paint.
    return false;
}

void FirstFrameProbe::report()
{
    if (m_check && !m_check()) {
        if (::write(STDOUT_FILENO, "wrong\n", 6) < 0)
            std::perror("first frame");
        QApplication::exit(WRONG_SCREEN_STATUS);
        return;
    }
    mark("frame");
    if (m_afterFrame)
        m_afterFrame();
    else
        QApplication::quit();
}
