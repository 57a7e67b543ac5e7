#include "objects/Loader.h"
#include "objects/Spinner.h"
#include "platform/display/Asset.h"
#include "platform/display/Stage.h"
#include "platform/display/TextLabel.h"
#include "settings/FontSettings.h"
#include "settings/GeneralSettings.h"
#include "utils/CreateTextField.h"

Loader::Loader() : Screen(QStringLiteral("Loader")) {}

Loader::~Loader() = default;

void Loader::addedToStage()
{
    const QSizeF screen = Stage::current()->size();
    const qreal s = GeneralSettings::scaleFactor;

    bg_mc = new Asset(QStringLiteral("bg_mc"));
    bg_mc->setSize(screen);
    addChild(bg_mc);

    // The spinner adds itself to this screen, hidden; centreOn replaces the top of 0 given here.
    load_mc = new Spinner(this, 0);
    load_mc->centreOn(QPointF(screen.width() / 2, screen.height() / 2));
    const QSizeF natural = load_mc->naturalSize();

    msg_txt = new TextLabel(QStringLiteral("msg_txt"));
    // The spinner scales about its centre, so half its drawn height lies below mid-screen: height
    // 800, natural height 100 and s 0.5 give 400 + 25 = 425, and the message offset is 425 + 15 =
    // 440.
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
    setVisible(true);
    if (!load_mc)
        return;
    // Any text other than "1" hides the spinner.
    if (!load || *load == QLatin1String("1"))
        load_mc->show();
    else
        load_mc->hide();
}

void Loader::disposeTemporarily()
{
    ticket.clear();
    setVisible(false);
    if (load_mc)
        load_mc->hide();
}
