#pragma once
#include "BenchPlatform.h"
#include "platform/display/Stage.h"
#include <QObject>
#include <memory>

// The phone's screen for the list benchmarks: a stage over the benchmarks' platform (frames come
// when a benchmark shows one, the service's requests fail, pictures are held unanswered, their own
// benchmark lands them), at the app's scale for the benchmarks' screen, with the holders reset.
class BenchStage : public QObject {
public:
    BenchStage();
    ~BenchStage() override;

    // One frame as the phone shows it: the frame's listeners called, then the event loop's turn,
    // in which the view paints what changed into its backing store, as it does on the phone.
    void show();
    // Whatever the event loop still holds (deferred deletions, timers due) handled.
    void settle();
    // How many times the view has painted.
    int paints() const { return m_paints; }
    // Whether the screen as it stands shows anything but its white background.
    bool showsAnything() const;

    BenchPlatform platform;
    std::unique_ptr<Stage> stage;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int m_paints = 0;
};
