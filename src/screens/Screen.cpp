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

void Screen::waitRequest(RequestOwner& owner, const QString& message, const PhpData::Pairs& pairs,
                         std::function<AfterReply(const QString&)> onReply, std::function<void()> onFailure)
{
    setInputsVisible(false);
    ++m_waiting;
    const int ticket = NavigationEvent::loaderOnFor(this, message);
    // The request itself belongs to the screen, so that its overlay still goes when the owner's
    // life has ended (the member stepped back while it was up); the handlers belong to the owner.
    const QPointer<QObject> life = owner.current();
    // Takes the request's own overlay down; true when the result is still the owner's to handle.
    auto settle = [this, ticket, life] {
        --m_waiting;
        NavigationEvent::loaderOff(this, ticket);
        if (life)
            return true;
        showInputs();
        return false;
    };
    PhpData::request(
        this, pairs,
        [this, settle, onReply = std::move(onReply)](const QString& reply) {
            if (!settle())
                return;
            if (onReply(reply) == AfterReply::ShowInputs)
                showInputs();
        },
        [this, settle, onFailure = std::move(onFailure)] {
            if (!settle())
                return;
            showInputs();
            if (onFailure)
                onFailure();
            Dialogs::connectionFailed();
        });
}

// LEGACY
void Screen::waitRequest(const QString& message, const PhpData::Pairs& pairs,
                         std::function<AfterReply(const QString&)> onReply, std::function<void()> onFailure,
                         std::function<Asker()> asker)
{
    setInputsVisible(false);
    // A count, not a flag: with two requests under way, the first to end leaves 1, and showInputs
    // keeps the inputs hidden until the second ends.
    ++m_waiting;
    NavigationEvent::loaderOn(this, message);
    // Takes the overlay down as far as it is still this request's; true when the result is to be
    // handled.
    auto settle = [this, asker = std::move(asker)] {
        --m_waiting;
        // Without an asker the result is always handled. Gone leaves the overlay up, and any value
        // but Asking drops the result.
        const Asker where = asker ? asker() : Asker::Asking;
        if (where != Asker::Gone)
            NavigationEvent::send(this, NavigationId::LoaderOff);
        return where == Asker::Asking;
    };
    PhpData::request(
        this, pairs,
        [this, settle, onReply = std::move(onReply)](const QString& reply) {
            if (!settle())
                return;
            if (onReply(reply) == AfterReply::ShowInputs)
                showInputs();
        },
        [this, settle, onFailure = std::move(onFailure)] {
            if (!settle())
                return;
            showInputs();
            if (onFailure)
                onFailure();
            Dialogs::connectionFailed();
        });
}
