/*
 * Paints a white page of the stage's size when added to the stage, which is when the size is read.
 */
#include "objects/Background.h"
#include "platform/display/Stage.h"
#include "utils/DrawRoundRect.h"

Background::Background() : Screen(QStringLiteral("Background")) {}

void Background::addedToStage()
{
    const QSize screen = Stage::current()->size();
    DrawRoundRect::Action(this, screen.width(), screen.height(), 0, 0, 0, 0, 0, Qt::black, QColor(0xFF, 0xFF, 0xFF), 1);
}

