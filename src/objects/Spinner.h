#pragma once
#include "platform/display/Asset.h"
#include "platform/display/Tween.h"

// The turning spinner "load_mc" that a screen shows while it waits for its content, and that the
// wait overlay shows over everything. It turns only while shown, so a hidden spinner costs no frames.
class Spinner : public Asset {
    Q_OBJECT
public:
    // Adds the spinner to the screen, scaled, centred across it with its top at top (pixels), hidden.
    Spinner(DisplayObject* screen, qreal top);
    ~Spinner() override;

    void show();
    void hide();
    // Places the spinner's centre at that point of its parent (the wait overlay centres it on the screen).
    void centreOn(const QPointF& point);

    // Where a screen shows its spinner: 150 design pixels below the title bar.
    static qreal belowTitleBar();

private:
    Tween m_spin;
};
