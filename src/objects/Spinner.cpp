#include "objects/Spinner.h"
#include "platform/display/Stage.h"
#include "settings/GeneralSettings.h"
#include "utils/ScreenFrame.h"
#include <cmath>

namespace {
constexpr qreal SPIN_PERIOD_MS = 1000;
constexpr qreal SPIN_STEP_DEGREES = 30;   // the spinner has twelve bars: it turns bar by bar
}  // namespace

Spinner::Spinner(DisplayObject* screen, qreal top) : Asset(QStringLiteral("load_mc"))
{
    const QSizeF natural = naturalSize();
    setTransformOriginPoint(natural.width() / 2, natural.height() / 2);
    setScale(GeneralSettings::scaleFactor);
    setTapEnabled(false);
    // The scale turns about the centre, so the unscaled box is what is placed.
    const qreal drawnHeight = natural.height() * GeneralSettings::scaleFactor;
    centreOn(QPointF(Stage::current()->size().width() / 2, top + drawnHeight / 2));
    setVisible(false);
    screen->addChild(this);
}

Spinner::~Spinner() = default;

void Spinner::centreOn(const QPointF& point)
{
    const QSizeF natural = naturalSize();
    setPos(point.x() - natural.width() / 2, point.y() - natural.height() / 2);
}

void Spinner::show()
{
    setVisible(true);
    if (m_spin.isRunning())
        return;
    m_spin.loop(0, 360, SPIN_PERIOD_MS, false, [this](qreal degrees) {
        // The frame clock ticks far more often than the spinner steps, and every rotation call
        // repaints it with whatever lies under it, even at the same angle: turn only on a new step.
        const qreal step = std::floor(degrees / SPIN_STEP_DEGREES) * SPIN_STEP_DEGREES;
        if (step != rotation())
            setRotation(step);
    });
}

void Spinner::hide()
{
    setVisible(false);
    m_spin.stop();
}

qreal Spinner::belowTitleBar() { return (ScreenFrame::TITLE_BAR_HEIGHT + 150) * GeneralSettings::scaleFactor; }
