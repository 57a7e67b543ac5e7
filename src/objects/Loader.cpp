#include "objects/Loader.h"
#include "platform/display/Asset.h"
#include "platform/display/Stage.h"
#include "platform/display/TextLabel.h"
#include "settings/FontSettings.h"
#include "settings/GeneralSettings.h"
#include "utils/CreateTextField.h"
#include <cmath>

namespace {
constexpr qreal SPIN_PERIOD_MS = 1000;
constexpr qreal SPIN_STEP_DEGREES = 30;   // the spinner has twelve bars: it turns bar by bar
}  // namespace

Loader::Loader() : Screen(QStringLiteral("Loader")) {}

Loader::~Loader() = default;

void Loader::addedToStage()
{
    const QSizeF screen = Stage::current()->size();
    const qreal s = GeneralSettings::scaleFactor;

    bg_mc = new Asset(QStringLiteral("bg_mc"));
    bg_mc->setSize(screen);
    addChild(bg_mc);

    load_mc = new Asset(QStringLiteral("load_mc"));
    const QSizeF natural = load_mc->naturalSize();
    load_mc->setTransformOriginPoint(natural.width() / 2, natural.height() / 2);
    load_mc->setScale(s);
    load_mc->setPos(screen.width() / 2 - natural.width() / 2, screen.height() / 2 - natural.height() / 2);
    load_mc->setTapEnabled(false);
    addChild(load_mc);

    msg_txt = new TextLabel(QStringLiteral("msg_txt"));
    const qreal spinnerBottom = screen.height() / 2 + natural.height() * s / 2;
    CreateTextField::action(msg_txt, DEFAULT_MESSAGE, 26 * s, QStringLiteral("center"), FontSettings::semiBoldFont,
                            screen.width(), 0, 0, spinnerBottom + 30 * s, QColor(0xFF, 0xFF, 0xFF));
    msg_txt->setTapEnabled(false);
    addChild(msg_txt);
}

void Loader::initialize(std::optional<QString> msg, std::optional<QString> load)
{
    if (msg_txt)
        msg_txt->setText(msg.value_or(DEFAULT_MESSAGE));
    const bool spinner = !load || *load == QLatin1String("1");
    if (load_mc)
        load_mc->setVisible(spinner);
    setVisible(true);
    spin(spinner);
}

void Loader::disposeTemporarily()
{
    setVisible(false);
    spin(false);
}

void Loader::spin(bool on)
{
    if (!on || !load_mc) {
        m_spin.stop();
        return;
    }
    if (m_spin.isRunning())
        return;
    m_spin.loop(0, 360, SPIN_PERIOD_MS, false, [this](qreal degrees) {
        // The frame clock ticks far more often than the spinner steps, and every rotation call
        // repaints it with whatever lies under it, even at the same angle: turn only on a new step.
        const qreal step = std::floor(degrees / SPIN_STEP_DEGREES) * SPIN_STEP_DEGREES;
        if (step != load_mc->rotation())
            load_mc->setRotation(step);
    });
}
