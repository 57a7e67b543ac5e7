/*
 * Builds an icon with a text below it, adds itself to the given screen and stays hidden until
 * show() sets the text. The text's place is measured from the icon, so the icon must be made
 * first.
 */
#include "objects/EmptyState.h"
#include "platform/display/Asset.h"
#include "platform/display/Stage.h"
#include "platform/display/TextLabel.h"
#include "settings/FontSettings.h"
#include "settings/GeneralSettings.h"
#include "utils/CreateTextField.h"
#include "utils/ScreenFrame.h"

EmptyState::EmptyState(DisplayObject* screen, qreal top) : DisplayObject(QStringLiteral("empty_mc"))
{
    const qreal s = GeneralSettings::scaleFactor;
    const qreal width = Stage::current()->size().width();
    setTapEnabled(false);
    screen->addChild(this);
    alertIcon = ScreenFrame::centredIcon(this, QStringLiteral("alertIcon"), top);
    alert_txt = new TextLabel(QStringLiteral("alert_txt"));
    alert_txt->setTapEnabled(false);
    // The width gives up 60 design pixels, 30 for each side margin.
    CreateTextField::action(alert_txt, QString(), 28 * s, QStringLiteral("center"), FontSettings::semiBoldFont,
                            width - 60 * s, 0, 30 * s, alertIcon->y() + alertIcon->height() + 30 * s,
                            QColor(0x3C, 0x3C, 0x3C));
    addChild(alert_txt);
    setVisible(false);
}

void EmptyState::show(const QString& text)
{
    alert_txt->setText(text);
    setVisible(true);
}

void EmptyState::hide() { setVisible(false); }

// Uses the measured text height, so read it after show(): a text with more lines moves the foot
// down.
qreal EmptyState::bottom() const { return y() + alert_txt->y() + alert_txt->textHeight(); }
