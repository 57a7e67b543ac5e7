#pragma once
#include <QObject>
#include <functional>

class QWidget;

// Watches a widget for its first paint: right after that paint has been done it writes one line
// to standard output, "frame <peak resident kB>", and quits the application. The line is what the
// cold-start benchmark waits for; the peak is VmHWM of this process at that moment.
//
// A check may be given: when it returns false at the first frame, the line reads "wrong" instead
// and the exit status is 3, so that a run that opened the wrong screen is not measured. A program
// that goes on after its first frame gives what it does then in place of the quit, and writes its
// later lines with mark().
class FirstFrameProbe : public QObject {
    Q_OBJECT
public:
    explicit FirstFrameProbe(QWidget* widget, std::function<bool()> check = {}, std::function<void()> afterFrame = {});

    static constexpr int WRONG_SCREEN_STATUS = 3;

    // VmHWM of this process in kB, from /proc/self/status (0 where it cannot be read).
    static long peakResidentKb();
    // Writes "<word> <peak resident kB>" as a line of its own, at once.
    static void mark(const char* word);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void report();

    std::function<bool()> m_check;
    std::function<void()> m_afterFrame;
    bool m_seen = false;
};
