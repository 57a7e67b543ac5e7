/*
 * Lays a dimmed overlay with a white panel, a scrolling text and one button over the screen.
 * addedToStage draws the fixed parts; initialize makes a new text label, measures it and passes
 * the height on to the scrolling list. It needs the container that drawGame creates, so the
 * overlay has to be on the stage before it is initialized.
 */
#include "screens/Agreement.h"
#include "analytics/AnalyticsHelper.h"
#include "component/ScrollList/ScrollList.h"
#include "events/NavigationEvent.h"
#include "platform/display/Stage.h"
#include "platform/display/TextLabel.h"
#include "settings/ColorSettings.h"
#include "settings/FontSettings.h"
#include "settings/GeneralSettings.h"
#include "utils/CreateTextField.h"
#include "utils/ScreenFrame.h"
#include <QFile>

namespace {
const auto scaled = GeneralSettings::scaled;
const auto textSize = FontSettings::textSize;
}  // namespace

Agreement::Agreement() : Screen(QStringLiteral("Agreement")) {}

Agreement::~Agreement() = default;

QString Agreement::sozlesme()
{
    // Read on the first call and kept for the rest of the run. If the resource can't be opened,
    // the empty text is kept just the same and no later call tries again.
    static const QString text = [] {
        QFile file(QStringLiteral(":/resources/agreement.txt"));
        if (!file.open(QIODevice::ReadOnly))
            return QString();
        return QString::fromUtf8(file.readAll());
    }();
    return text;
}

void Agreement::addedToStage()
{
    drawGame();
}

void Agreement::drawGame()
{
    const QSizeF screen = Stage::current()->size();
    // The backdrop takes every tap, so nothing of the form beneath reacts while the text shows.
    graphics().fillRect(QRectF(QPointF(0, 0), screen), Qt::black, 0.7);

    auto* panel = new DisplayObject(QStringLiteral("panel_mc"));
    panel->setTapEnabled(false);
    // In design units the panel runs from 30 to the screen height less 150; the button's top is at
    // the height less 120, which leaves a gap of 30 between them.
    panel->graphics().fillRect(
        QRectF(scaled(30), scaled(30), screen.width() - scaled(60), screen.height() - scaled(30) - scaled(150)),
        Qt::white);
    addChild(panel);

    container = new DisplayObject(QStringLiteral("container"));
    container->setPos(0, scaled(40));
    addChild(container);

    const qreal buttonWidth = screen.width() - scaled(60);
    const qreal buttonHeight = scaled(90);
    ScreenFrame::button(this, QStringLiteral("sozlesme_btn"),
                        QRectF((screen.width() - buttonWidth) / 2, screen.height() - scaled(30) - buttonHeight,
                               buttonWidth, buttonHeight),
                        ColorSettings::button_blue, QStringLiteral("Sözleşmeyi Okudum"), textSize(28))
        ->onTap([this] { backClick(); });
}

void Agreement::initialize()
{
    const QSizeF screen = Stage::current()->size();
    container->setY(scaled(40));
    delete sozlesme_txt;
    sozlesme_txt = new TextLabel(QStringLiteral("sozlesme_txt"));
    sozlesme_txt->setTapEnabled(false);
    CreateTextField::action(sozlesme_txt, sozlesme(), textSize(25), QStringLiteral("left"), FontSettings::regularFont,
                            screen.width() - scaled(80), 0, scaled(40), 0, QColor(0x42, 0x42, 0x42));
    sozlesme_txt->setCacheAsBitmap(true);

    // The holder's own transparent area is what the finger drags, between the lines too.
    m_contentHeight = qMax(sozlesme_txt->textHeight(), screen.height() - scaled(80));
    // The fill is redrawn at the new height; without the clear, the one from an earlier opening
    // would remain.
    container->graphics().clear();
    container->graphics().fillRect(QRectF(0, 0, screen.width(), m_contentHeight), Qt::black, 0.0);
    container->addChild(sozlesme_txt);
    container->setCacheAsBitmap(true);

    // Comes after the measuring, because the list is given m_contentHeight: a text 400 high on a
    // screen 1136 high counts as 1056 at a scale of 1.
    scrolListGuncelle();
    setVisible(true);
    AnalyticsHelper::trackScreenView(QStringLiteral("Agreement"));
}

void Agreement::scrolListGuncelle()
{
    const QSizeF screen = Stage::current()->size();
    if (!m_scroll) {
        m_scroll = new ScrollList(container, screen.width(), screen.height() - scaled(200), 0, scaled(40), 0, 0x999999,
                                  0x0066FF, 50, m_contentHeight);
        addChild(m_scroll);
        return;
    }
    m_scroll->listeyiGuncelle(container, false, m_contentHeight);
}
