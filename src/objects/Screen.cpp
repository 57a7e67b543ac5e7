/*
 * Gives screens their default show, hide and back behaviour; hiding turns the native inputs off
 * before the display itself.
 */
#include "objects/Screen.h"
#include "events/NavigationEvent.h"

Screen::Screen(const QString& name) : DisplayObject(name) {}

Screen::~Screen() = default;

void Screen::initialize() { setVisible(true); }

void Screen::disposeTemporarily()
{
    setInputsVisible(false);
    setVisible(false);
}

void Screen::backClick()
{
    if (!m_closeId.isEmpty())
        NavigationEvent::send(this, m_closeId);
}
