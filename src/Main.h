#pragma once
#include <QSize>
#include <QString>
#include <memory>

class Stage;
class StartProject;

// The entry object: it places the display, records the platform, fixes the one scale factor and
// starts the shell. The stage is the phone's screen, of the device's full-screen size; the
// shell's start-up runs as soon as it is added.
class Main {
public:
    static constexpr int DESIGN_WIDTH = 640;
    static constexpr int DESIGN_HEIGHT = 1136;

    Main();
    ~Main();
    Main(const Main&) = delete;
    Main& operator=(const Main&) = delete;

    Stage* stage() const { return m_stage.get(); }
    StartProject* shell() const { return m_shell; }

    // The platform record from the runtime's platform-maker text.
    static void recordPlatform(const QString& platformText);
    // The smaller of the screen's short side over the design width and its long side over the
    // design height, whichever way up the screen is reported.
    static double scaleFor(const QSize& screen);

private:
    std::unique_ptr<Stage> m_stage;
    StartProject* m_shell = nullptr;   // owned by the stage's display tree
};
