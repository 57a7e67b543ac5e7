#include "screens/Screen.h"
#include "events/NavigationEvent.h"
#include "events/NavigationId.h"
#include "utils/Dialogs.h"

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

void Screen::showInputs()
{
    if (isVisible() && m_waiting == 0)
        setInputsVisible(true);
}

void Screen::waitRequest(const QString& message, const PhpData::Pairs& pairs,
                         std::function<AfterReply(const QString&)> onReply, std::function<void()> onFailure)
{
    setInputsVisible(false);
    ++m_waiting;
    NavigationEvent::loaderOn(this, message);
    PhpData::request(
        this, pairs,
        [this, onReply = std::move(onReply)](const QString& reply) {
            --m_waiting;
            NavigationEvent::send(this, NavigationId::LoaderOff);
            if (onReply(reply) == AfterReply::ShowInputs)
                showInputs();
        },
        [this, onFailure = std::move(onFailure)] {
            --m_waiting;
            NavigationEvent::send(this, NavigationId::LoaderOff);
            showInputs();
            if (onFailure)
                onFailure();
            Dialogs::connectionFailed();
        });
}
