/*
 * Runs a helper program and turns the lines it writes into timed marks. run() prepares the
 * environment, starts the program with a pipe as its standard output, and has readLine() deliver
 * lines until the output ends or the deadline passes. Only then does it reap the program and
 * decide between success and the reason for failure. The deadline and the marks' times both count
 * from one steady clock reading taken just before the spawn.
 */
#include "ChildProcess.h"
#include <chrono>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <vector>

extern char** environ;

namespace {
std::vector<QByteArray> mergedEnvironment(const QStringList& additions)
{
    std::vector<QByteArray> entries;
    for (char** e = environ; *e; ++e) {
        const QByteArray entry(*e);
        // The name keeps its "=", so that an addition A=1 replaces A=0 but leaves AB=0 alone.
        const QByteArray name = entry.left(entry.indexOf('=') + 1);
        bool replaced = false;
        for (const QString& add : additions)
            replaced = replaced || add.toLocal8Bit().startsWith(name);
        if (!replaced)
            entries.push_back(entry);
    }
    for (const QString& add : additions)
        entries.push_back(add.toLocal8Bit());
    return entries;
}

// Reads until a newline, the end of the output (ended) or the deadline (timedOut).
QByteArray readLine(int fd, std::chrono::steady_clock::time_point deadline, bool* timedOut, bool* ended)
{
    QByteArray line;
    *timedOut = false;
    *ended = false;
    char c = 0;
    for (;;) {
        // Worked out anew on each pass, so that neither interrupted waits nor a slow trickle of
        // bytes can stretch the deadline. Less than a whole millisecond left counts as none.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            *timedOut = true;
            return line;
        }
        pollfd p{fd, POLLIN, 0};
        const int ready = ::poll(&p, 1, int(left.count()));
        if (ready < 0 && errno == EINTR)
            continue;
        // A wait that ran out is not reported here; the check at the top of the loop does that.
        if (ready <= 0)
            continue;
        // One byte at a time: nothing is buffered between calls, so bytes read past the newline
        // would be lost to the next line.
        const ssize_t n = ::read(fd, &c, 1);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            *ended = true;
            // May hold a last line that had no newline; run() still takes it as a line.
            return line;
        }
        if (c == '\n')
            return line;
        line.append(c);
    }
}
}  // namespace

// The first mark wins when a word was written twice. The pointer leads into marks and holds only
// while that list is unchanged.
const ChildProcess::Mark* ChildProcess::Result::mark(const char* word) const
{
    for (const Mark& m : marks)
        if (m.word == word)
            return &m;
    return nullptr;
}

long ChildProcess::Result::peakResidentKb() const
{
    long peak = 0;
    for (const Mark& m : marks)
        peak = std::max(peak, m.peakResidentKb);
    return peak;
}

ChildProcess::Result ChildProcess::run(const QString& program, const QStringList& environment, int timeoutMs)
{
    Result result;
    int pipeFds[2];
    // Close-on-exec keeps both pipe ends out of the program. The copy made on its standard output
    // does not carry the flag and stays open.
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) {
        result.error = QStringLiteral("pipe: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return result;
    }

    // Has to outlive the spawn, because envp only points into these bytes.
    const std::vector<QByteArray> env = mergedEnvironment(environment);
    std::vector<char*> envp;
    for (const QByteArray& e : env)
        envp.push_back(const_cast<char*>(e.constData()));
    envp.push_back(nullptr);
    const QByteArray path = program.toLocal8Bit();
    char* argv[] = {const_cast<char*>(path.constData()), nullptr};

    // The program's standard output is the pipe; its warnings go nowhere.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = ::posix_spawn(&pid, path.constData(), &actions, nullptr, argv, envp.data());
    // The parent's own write end is closed next: while it stayed open, the read end would never
    // report the end of the output.
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    if (spawned != 0) {
        ::close(pipeFds[0]);
        // posix_spawn returns its error instead of setting errno.
        result.error = QStringLiteral("cannot start %1: %2").arg(program, QString::fromLocal8Bit(std::strerror(spawned)));
        return result;
    }

    // Line by line until the program closes its output (at its end) or the deadline passes.
    const auto deadline = start + std::chrono::milliseconds(timeoutMs);
    bool timedOut = false;
    bool ended = false;
    QByteArray wrongLine;
    while (!timedOut && !ended) {
        const QByteArray line = readLine(pipeFds[0], deadline, &timedOut, &ended);
        const auto now = std::chrono::steady_clock::now();
        // A line cut off by the deadline is dropped.
        if (timedOut || (ended && line.isEmpty()))
            break;
        const qsizetype space = line.indexOf(' ');
        // A mark needs a word and a space: "frame 51200" gives the word "frame" and a peak of
        // 51200, while FirstFrameProbe's bare "wrong" lands here.
        if (space <= 0) {
            wrongLine = line;
            continue;
        }
        Mark mark;
        mark.word = line.left(space);
        mark.atMs = std::chrono::duration<double, std::milli>(now - start).count();
        mark.peakResidentKb = line.mid(space + 1).toLong();
        result.marks.append(mark);
    }
    ::close(pipeFds[0]);
    // Must come before waitpid(), which would otherwise wait for a program that is still running.
    if (timedOut)
        ::kill(pid, SIGKILL);

    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }

    // The order picks the most telling reason: a kill also leaves a failing status, and a wrong
    // first screen also lacks its frame mark and ends with status 3.
    if (timedOut) {
        result.error = QStringLiteral("not ended within %1 ms").arg(timeoutMs);
    } else if (!wrongLine.isEmpty()) {
        result.error = QStringLiteral("first frame not as expected: %1").arg(QString::fromLocal8Bit(wrongLine));
    } else if (!result.mark("frame")) {
        result.error = QStringLiteral("ended without a first frame");
    } else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        result.error = QStringLiteral("ended with status %1").arg(status);
    } else {
        result.ok = true;
    }
    return result;
}
